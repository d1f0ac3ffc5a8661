#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace kx {

// Which rows of a board changed, so that the match searches keep what they read from the board and read
// again only the rows written since. Every write of what a search reads (a cell's block, level, prop or
// match flags, a cell moved to another position, a layout's moving walk) stamps its row with the next count;
// a reader keeps the count it read at and takes a row as it kept it while the row's stamp is not above it.
// Each board set-up starts a new epoch, unique in the process, so that what was read from an earlier board
// (or an earlier board at the same address) is never taken for this one. Apart from the stamps, the log
// keeps which rows may hold a cell with a match flag set, so that clearing the flags visits only those.
class BoardChanges {
public:
    // Every one of `rows` rows changed, in a new epoch.
    void Reset(std::int32_t rows);

    void MarkRow(std::int32_t y) {
        if (y >= 0 && static_cast<std::size_t>(y) < rowStamps_.size()) {
            rowStamps_[static_cast<std::size_t>(y)] = ++count_;
        }
    }

    // A cell of row y may have a match flag set.
    void MarkFlags(std::int32_t y) {
        if (y >= 0 && static_cast<std::size_t>(y) < rowStamps_.size()) {
            flagRows_[static_cast<std::size_t>(y) / 64] |= std::uint64_t{1} << (y % 64);
        }
    }
    // Calls visit(y) for every row marked since the last call, and forgets the marks. Only for a log that
    // covers the board's rows (CoversRows).
    template <typename Visit>
    void TakeFlagRows(Visit visit) {
        for (std::size_t word = 0; word < flagRows_.size(); ++word) {
            for (std::uint64_t rows = flagRows_[word]; rows != 0; rows &= rows - 1) {
                visit(static_cast<std::int32_t>(word * 64) + std::countr_zero(rows));
            }
            flagRows_[word] = 0;
        }
    }
    // Calls visit(y) for every row marked since the last TakeFlagRows, keeping the marks.
    template <typename Visit>
    void ForEachFlagRow(Visit visit) const {
        for (std::size_t word = 0; word < flagRows_.size(); ++word) {
            for (std::uint64_t rows = flagRows_[word]; rows != 0; rows &= rows - 1) {
                visit(static_cast<std::int32_t>(word * 64) + std::countr_zero(rows));
            }
        }
    }
    bool CoversRows(std::int32_t rows) const {
        return count_ != 0 && static_cast<std::size_t>(rows) == rowStamps_.size();
    }

    std::uint64_t Epoch() const { return epoch_; }
    // The stamp of the latest change; a reader that read at this count has seen every change. 0 while the log
    // covers no row: nothing read then may be kept.
    std::uint64_t Count() const { return count_; }
    // A row the log does not cover (a board never set up) counts as changed at every look.
    std::uint64_t RowStamp(std::int32_t y) const {
        return y >= 0 && static_cast<std::size_t>(y) < rowStamps_.size()
                   ? rowStamps_[static_cast<std::size_t>(y)]
                   : kAlways;
    }
    // Rows from..to - 1 (on the board) that changed after `seen`, as the first and one past the last; an
    // empty range (first == last) when none did.
    void ChangedRange(std::int32_t from, std::int32_t to, std::uint64_t seen, std::int32_t& first,
                      std::int32_t& last) const;

private:
    static constexpr std::uint64_t kAlways = ~std::uint64_t{0};

    std::uint64_t epoch_ = 0;
    std::uint64_t count_ = 0;
    std::vector<std::uint64_t> rowStamps_;
    std::vector<std::uint64_t> flagRows_;  // one bit per row
};

}  // namespace kx
