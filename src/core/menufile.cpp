#include "menufile.h"

#include <array>
#include <cstring>

namespace robomichi {

namespace {

// Appends little-endian values to a byte vector.
class LeWriter
{
public:
    explicit LeWriter(std::vector<std::uint8_t> &out) : mOut(out) {}

    void writeBytes(const char *data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            mOut.push_back(std::uint8_t(data[i]));
    }

    template<std::size_t N>
    void writeInt32Le(const std::array<std::int32_t, N> &words, int count)
    {
        for (int i = 0; i < count; ++i)
            writeInt32Le(words[std::size_t(i)]);
    }

    void writeInt32Le(std::int32_t value)
    {
        const std::uint32_t u = std::uint32_t(value);
        for (int shift = 0; shift < 32; shift += 8)
            mOut.push_back(std::uint8_t(u >> shift));
    }

    void writeUint8(std::uint8_t value) { mOut.push_back(value); }

private:
    std::vector<std::uint8_t> &mOut;
};

// Reads little-endian values from bytes. Running out of bytes makes it fail
// for good; values read after that are 0.
class LeReader
{
public:
    explicit LeReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    bool ok() const { return mOk; }

    // Copies size bytes, or marks the reader failed when fewer are left.
    void readBytes(char *data, std::size_t size)
    {
        if (!mOk || mBytes.size() - mAt < size) {
            mOk = false;
            std::memset(data, 0, size);
            return;
        }
        std::memcpy(data, mBytes.data() + mAt, size);
        mAt += size;
    }

    template<std::size_t N>
    void readInt32Le(std::array<std::int32_t, N> &words, int count)
    {
        for (int i = 0; i < count; ++i)
            words[std::size_t(i)] = readInt32Le();
    }

    std::int32_t readInt32Le()
    {
        unsigned char p[4];
        readBytes(reinterpret_cast<char *>(p), 4);
        const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8)
            | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
        return std::int32_t(u);  // modular conversion
    }

    std::uint8_t readUint8()
    {
        char c;
        readBytes(&c, 1);
        return std::uint8_t(c);
    }

private:
    std::span<const std::uint8_t> mBytes;
    std::size_t mAt = 0;
    bool mOk = true;
};

// The file's signature text runs up to its first zero byte and must equal
// "Marlinox V1.0". That text holds no zero byte, so this is the same as all 13
// bytes being equal: a zero inside, or a shortened text, never matches.
bool signatureMatches(const char (&bytes)[kMenuSignatureSize])
{
    return std::memcmp(bytes, kMenuSignature, kMenuSignatureSize) == 0;
}

} // namespace

std::int32_t packValueLabelWord(std::int32_t number, int left, int top)
{
    const std::uint32_t word = std::uint32_t(number) + std::uint32_t(left) * 256u
        + std::uint32_t(top) * 16777216u;
    return std::int32_t(word);
}

std::vector<std::uint8_t> writeMenuFile(const MenuSnapshot &record)
{
    std::vector<std::uint8_t> out;
    out.reserve(kMenuFileSize);
    LeWriter w(out);
    w.writeBytes(kMenuSignature, kMenuSignatureSize);
    w.writeInt32Le(record.presets, kPresetCount);
    w.writeInt32Le(record.repeatCount);
    for (int l = 0; l < kListCount; ++l) {
        const MenuSnapshot::ListBlock &b = record.lists[l];
        const int steps = stepCount(l);
        w.writeInt32Le(b.repeat, repeatCellCount(l));
        w.writeInt32Le(b.action, steps);
        w.writeInt32Le(b.condition, steps);
        w.writeInt32Le(b.numbers, steps);
        char kinds[kMaxSteps];
        for (int k = 0; k < steps; ++k)
            kinds[k] = char(valueKind(b.action[k], b.condition[k]));
        w.writeBytes(kinds, std::size_t(steps));
    }
    w.writeUint8(record.paletteTab);
    w.writeUint8(record.listTab);
    return out;
}

ReadResult readMenuFile(std::span<const std::uint8_t> in, MenuSnapshot &staging)
{
    LeReader r(in);
    char signature[kMenuSignatureSize];
    r.readBytes(signature, kMenuSignatureSize);
    if (!r.ok() || !signatureMatches(signature))
        return ReadResult::BadSignature;

    // Everything goes into a copy first, so a file that ends early changes
    // nothing; entries a sub-list does not use keep the staging values.
    MenuSnapshot record = staging;
    r.readInt32Le(record.presets, kPresetCount);
    record.repeatCount = r.readInt32Le();
    for (int l = 0; l < kListCount; ++l) {
        MenuSnapshot::ListBlock &b = record.lists[l];
        const int steps = stepCount(l);
        r.readInt32Le(b.repeat, repeatCellCount(l));
        r.readInt32Le(b.action, steps);
        r.readInt32Le(b.condition, steps);
        r.readInt32Le(b.numbers, steps);
        char kinds[kMaxSteps];
        r.readBytes(kinds, std::size_t(steps));
        for (int k = 0; k < steps; ++k)
            b.kinds[k] = std::uint8_t(kinds[k]);
    }
    record.paletteTab = r.readUint8();
    record.listTab = r.readUint8();
    if (!r.ok())
        return ReadResult::Short;
    staging = record;
    return ReadResult::Ok;
}

} // namespace robomichi
