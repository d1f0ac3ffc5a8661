/*
 * Turns a GameRecord into a little-endian byte array and back. Encode and Decode walk the same
 * fields in the same order, so a change to one needs the same change in the other and in the size
 * constants. Commands pass through PackCommand and UnpackCommand as one 64-bit word each. The
 * reader checks the remaining length before every read and reports damage by throwing
 * GameRecordReadError.
 */
#include "ingame/resume/GameRecordCodec.h"

#include <string>

#include "foundation/env/AppEnvironment.h"
#include "ingame/resume/GameRecordReadError.h"

namespace kx {

namespace {

// The packed word holds the type in bits 0-3, argument 1 in bits 4-35, argument 2 in bits 36-43
// and argument 3 in bits 44-51. Each shift is the end of the field before it, so widening one
// field moves all later ones.
constexpr std::uint64_t kTypeMask = 0xF;
constexpr int kArg1Shift = 4;
constexpr int kArg2Shift = 36;
constexpr int kArg3Shift = 44;

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::size_t capacity) { bytes_.reserve(capacity); }

    template <class T>
    void Write(T value) {
        // A negative value is sign-extended to 64 bits, but only its low sizeof(T) bytes are
        // written, so -1 as a 32-bit value gives four 0xFF bytes. Shifting instead of copying
        // memory keeps the order independent of the machine.
        auto raw = static_cast<std::uint64_t>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
        }
    }
    // Moves the buffer out, so the writer is finished after this call.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // T must be named by the caller and match the type Encode wrote, since its size decides how
    // many bytes are consumed. The field name only serves the error text.
    template <class T>
    T Read(const char* field) {
        if (Remaining() < sizeof(T)) {
            throw GameRecordReadError("truncated at byte " + std::to_string(pos_) + " while reading " +
                                      field);
        }
        std::uint64_t raw = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            raw |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
        }
        pos_ += sizeof(T);
        return static_cast<T>(raw);
    }
    // A count that the rest of the array can hold, so a damaged count never allocates wildly.
    std::size_t ReadCount(const char* field, std::size_t entrySize) {
        const auto count = Read<std::int32_t>(field);
        if (count < 0) {
            throw GameRecordReadError(std::string("negative ") + field + " " + std::to_string(count));
        }
        // Dividing the remaining bytes avoids an overflow that multiplying the count could cause.
        // With 50 bytes left and 6-byte items, 8 entries pass and 9 throw.
        if (static_cast<std::size_t>(count) > Remaining() / entrySize) {
            throw GameRecordReadError(std::string(field) + " " + std::to_string(count) + " exceeds the " +
                                      std::to_string(Remaining()) + " bytes left");
        }
        return static_cast<std::size_t>(count);
    }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::uint8_t> GameRecordCodec::Encode(const GameRecord& record) {
    // kHeaderSize already covers the eight header fields and the item count (8 * 4 + 4 = 36); the
    // extra 4 is the command count. A record with 2 items and 3 commands takes 36 + 4 + 12 + 24 =
    // 76 bytes.
    LittleEndianWriter out(kHeaderSize + 4 + kItemSize * record.Items.size() +
                           kCommandSize * record.Commands.size());
    out.Write(record.BuildNumber);
    out.Write(record.Reserved);
    out.Write(record.FieldLevel);
    out.Write(record.StageUID);
    out.Write(record.LayoutCrc);
    out.Write(record.RandomSeed);
    out.Write(record.PlayTime);
    out.Write(record.StageKind);
    out.Write(static_cast<std::int32_t>(record.Items.size()));
    for (const GameRecordItem& item : record.Items) {
        out.Write(item.ItemUID);
        out.Write(item.Count);
    }
    out.Write(static_cast<std::int32_t>(record.Commands.size()));
    for (const IngameCommand& command : record.Commands) {
        out.Write(PackCommand(command));
    }
    return out.Take();
}

GameRecord GameRecordCodec::Decode(std::span<const std::uint8_t> bytes) {
    LittleEndianReader in(bytes);
    GameRecord record;
    record.BuildNumber = in.Read<std::int32_t>("BuildNumber");
    // Leaves before reading anything else, so the rest of another build's record is neither
    // interpreted nor checked for length. Callers must compare BuildNumber before using the other
    // fields, which hold their defaults.
    if (record.BuildNumber != AppEnvironment::GetBuildNumber()) {
        return record;
    }
    record.Reserved = in.Read<std::uint32_t>("Reserved");
    record.FieldLevel = in.Read<std::int32_t>("FieldLevel");
    record.StageUID = in.Read<std::uint32_t>("StageUID");
    record.LayoutCrc = in.Read<std::uint32_t>("LayoutCrc");
    record.RandomSeed = in.Read<std::int32_t>("RandomSeed");
    record.PlayTime = in.Read<std::int32_t>("PlayTime");
    record.StageKind = in.Read<std::int32_t>("StageKind");
    // The check counts only item bytes; if the items use up the array, reading the command count
    // below throws instead.
    const std::size_t itemCount = in.ReadCount("item count", kItemSize);
    record.Items.resize(itemCount);
    for (GameRecordItem& item : record.Items) {
        item.ItemUID = in.Read<std::uint32_t>("item id");
        item.Count = in.Read<std::uint16_t>("item count");
    }
    const std::size_t commandCount = in.ReadCount("command count", kCommandSize);
    record.Commands.reserve(commandCount);
    for (std::size_t i = 0; i < commandCount; ++i) {
        record.Commands.push_back(UnpackCommand(in.Read<std::uint64_t>("command")));
    }
    // Leftover bytes mean the counts and the array disagree, so the record is rejected even though
    // every field could be read.
    if (in.Remaining() != 0) {
        throw GameRecordReadError(std::to_string(in.Remaining()) +
                                  " unexpected bytes after the last command");
    }
    return record;
}

// Type 2 with arguments 5, 3 and 1 gives 0x2 | 0x50 | 3 << 36 | 1 << 44 = 0x103000000052. Values
// too wide for their field are cut by the masks without notice, so CanPack has to be asked first.
std::uint64_t GameRecordCodec::PackCommand(const IngameCommand& command) {
    return (static_cast<std::uint64_t>(command.Type) & kTypeMask) |
           static_cast<std::uint64_t>(command.Arg1) << kArg1Shift |
           static_cast<std::uint64_t>(command.Arg2 & kMaxPackedSmallArg) << kArg2Shift |
           static_cast<std::uint64_t>(command.Arg3 & kMaxPackedSmallArg) << kArg3Shift;
}

IngameCommand GameRecordCodec::UnpackCommand(std::uint64_t packed) {
    return IngameCommand::Create(static_cast<IngameCommandType>(packed & kTypeMask),
                                 static_cast<std::uint32_t>(packed >> kArg1Shift),
                                 static_cast<std::uint32_t>((packed >> kArg2Shift) & kMaxPackedSmallArg),
                                 static_cast<std::uint32_t>((packed >> kArg3Shift) & kMaxPackedSmallArg));
}

// Argument 1 is not tested because its field has the full 32 bits. A type of 15 still fits, while
// 16 would be masked to 0 and come back as a different command.
bool GameRecordCodec::CanPack(const IngameCommand& command) {
    const auto type = static_cast<std::int32_t>(command.Type);
    return type >= 0 && static_cast<std::uint64_t>(type) <= kTypeMask && command.Arg2 <= kMaxPackedSmallArg &&
           command.Arg3 <= kMaxPackedSmallArg;
}

}  // namespace kx
