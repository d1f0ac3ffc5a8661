#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "board/ProcessShelf.h"

namespace kx {

// The default policy of MarkedRecordPool: a released record keeps its contents until it is taken again.
struct KeepRecordContents {
    template <class Record>
    static void Clear(Record&) {}
};

// Recycles the records of one board type. A record is free while its marker field holds FreeMarker; Take
// hands out the free records in the order they were made, from the first one ReleaseAll freed, or makes a
// new one. Records stay where they are for the pool's life, so pointers to them remain valid. ReleaseAll
// hands each record to the Clear policy (a type with a static Clear(Record&)) before marking it free.
// A pool that goes leaves its records, cleared and free, on a process-wide shelf of the type, and a later
// pool takes its new records from there, so a new board after the first makes no records.
template <class Record, class Marker, Marker Record::*MarkerField, Marker FreeMarker,
          class ClearPolicy = KeepRecordContents>
class MarkedRecordPool {
public:
    MarkedRecordPool() { records_.reserve(kInitialCapacity); }
    ~MarkedRecordPool() {
        ReleaseAll();
        for (auto& record : records_) {
            RecordShelf::Put(std::move(record), kShelvedRecords);
        }
    }
    MarkedRecordPool(const MarkedRecordPool&) = delete;
    MarkedRecordPool& operator=(const MarkedRecordPool&) = delete;

    Record* Take(Marker marker) {
        // The records before nextFree_ were taken since the last ReleaseAll; only the rest need a look.
        for (; nextFree_ < records_.size(); ++nextFree_) {
            Record& record = *records_[nextFree_];
            if (record.*MarkerField == FreeMarker) {
                record.*MarkerField = marker;
                return records_[nextFree_++].get();
            }
        }
        auto kept = RecordShelf::Take();
        records_.push_back(kept ? std::move(*kept) : std::make_unique<Record>());
        nextFree_ = records_.size();
        (*records_.back()).*MarkerField = marker;
        return records_.back().get();
    }

    void ReleaseAll() {
        for (auto& record : records_) {
            ClearPolicy::Clear(*record);
            (*record).*MarkerField = FreeMarker;
        }
        nextFree_ = 0;
    }

    // ReleaseAll followed by `count` Takes of `marker`, in one walk: `taken(record)` sees the records in the
    // order those Takes would hand them out. A board set-up takes its whole board at once this way.
    template <class Taken>
    void ReleaseAllAndTake(std::size_t count, Marker marker, Taken taken) {
        while (records_.size() < count) {
            auto kept = RecordShelf::Take();
            records_.push_back(kept ? std::move(*kept) : std::make_unique<Record>());
        }
        for (std::size_t i = 0; i < records_.size(); ++i) {
            Record& record = *records_[i];
            ClearPolicy::Clear(record);
            record.*MarkerField = i < count ? marker : FreeMarker;
            if (i < count) {
                taken(record);
            }
        }
        nextFree_ = count;
    }

    std::size_t Size() const { return records_.size(); }
    // The records waiting on the shelf of this record type.
    static std::size_t ShelvedCount() { return RecordShelf::Size(); }

    // A few large boards' worth; more waiting records than this are not worth keeping.
    static constexpr std::size_t kShelvedRecords = 2048;

private:
    static constexpr std::size_t kInitialCapacity = 256;

    using RecordShelf = ProcessShelf<std::unique_ptr<Record>>;

    std::vector<std::unique_ptr<Record>> records_;
    std::size_t nextFree_ = 0;
};

}  // namespace kx
