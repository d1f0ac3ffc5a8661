#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kx {

// The default policy of MarkedRecordPool: a released record keeps its contents until it is taken again.
struct KeepRecordContents {
    template <class Record>
    static void Clear(Record&) {}
};

// Recycles the records of one board type. A record is free while its marker field holds FreeMarker; Take
// hands out the first free record, in the order the records were made, or makes a new one. Records stay
// where they are for the pool's life, so pointers to them remain valid. ReleaseAll hands each record to
// the Clear policy (a type with a static Clear(Record&)) before marking it free.
template <class Record, class Marker, Marker Record::*MarkerField, Marker FreeMarker,
          class ClearPolicy = KeepRecordContents>
class MarkedRecordPool {
public:
    MarkedRecordPool() { records_.reserve(kInitialCapacity); }

    Record* Take(Marker marker) {
        for (auto& record : records_) {
            if ((*record).*MarkerField == FreeMarker) {
                (*record).*MarkerField = marker;
                return record.get();
            }
        }
        records_.push_back(std::make_unique<Record>());
        (*records_.back()).*MarkerField = marker;
        return records_.back().get();
    }

    void ReleaseAll() {
        for (auto& record : records_) {
            ClearPolicy::Clear(*record);
            (*record).*MarkerField = FreeMarker;
        }
    }

    std::size_t Size() const { return records_.size(); }

private:
    static constexpr std::size_t kInitialCapacity = 256;

    std::vector<std::unique_ptr<Record>> records_;
};

}  // namespace kx
