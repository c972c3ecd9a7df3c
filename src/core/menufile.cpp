#include "menufile.h"

#include <QIODevice>

#include <array>
#include <cstring>

namespace robomichi {

namespace {

// Writes little-endian values to a device. The first failed or short write
// makes it fail for good; later writes are skipped.
class LeWriter
{
public:
    explicit LeWriter(QIODevice &device) : mDevice(device) {}

    bool ok() const { return mOk; }

    void writeBytes(const char *data, qint64 size)
    {
        if (!mOk)
            return;
        qint64 done = 0;
        while (done < size) {
            const qint64 n = mDevice.write(data + done, size - done);
            if (n <= 0) {
                mOk = false;
                return;
            }
            done += n;
        }
    }

    // One block of 32-bit words, sent as a single write.
    template <std::size_t N>
    void writeInt32Le(const std::array<std::int32_t, N> &words, int count)
    {
        char buffer[N * 4];
        for (int i = 0; i < count; ++i)
            putInt32Le(buffer + 4 * i, words[i]);
        writeBytes(buffer, qint64(count) * 4);
    }

    void writeInt32Le(std::int32_t value)
    {
        char buffer[4];
        putInt32Le(buffer, value);
        writeBytes(buffer, 4);
    }

    void writeUint8(std::uint8_t value)
    {
        const char c = char(value);
        writeBytes(&c, 1);
    }

private:
    static void putInt32Le(char *p, std::int32_t value)
    {
        const std::uint32_t u = std::uint32_t(value);
        p[0] = char(u & 0xFFu);
        p[1] = char((u >> 8) & 0xFFu);
        p[2] = char((u >> 16) & 0xFFu);
        p[3] = char((u >> 24) & 0xFFu);
    }

    QIODevice &mDevice;
    bool mOk = true;
};

// Reads little-endian values from a device. Running out of bytes or a read
// error makes it fail for good; values read after that are 0.
class LeReader
{
public:
    explicit LeReader(QIODevice &device) : mDevice(device) {}

    bool ok() const { return mOk; }

    // Reads up to size bytes and returns how many arrived; fewer than size
    // marks the reader failed.
    qint64 readBytes(char *data, qint64 size)
    {
        qint64 done = 0;
        while (mOk && done < size) {
            const qint64 n = mDevice.read(data + done, size - done);
            if (n <= 0)
                break;
            done += n;
        }
        if (done < size) {
            std::memset(data + done, 0, std::size_t(size - done));
            mOk = false;
        }
        return done;
    }

    template <std::size_t N>
    void readInt32Le(std::array<std::int32_t, N> &words, int count)
    {
        unsigned char buffer[N * 4];
        readBytes(reinterpret_cast<char *>(buffer), qint64(count) * 4);
        for (int i = 0; i < count; ++i)
            words[i] = getInt32Le(buffer + 4 * i);
    }

    std::int32_t readInt32Le()
    {
        unsigned char buffer[4];
        readBytes(reinterpret_cast<char *>(buffer), 4);
        return getInt32Le(buffer);
    }

    std::uint8_t readUint8()
    {
        char c = 0;
        readBytes(&c, 1);
        return std::uint8_t(c);
    }

private:
    static std::int32_t getInt32Le(const unsigned char *p)
    {
        const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8)
            | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
        return std::int32_t(u);  // modular conversion
    }

    QIODevice &mDevice;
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

bool writeMenuFile(QIODevice &out, const MenuSnapshot &record)
{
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
        w.writeBytes(kinds, steps);
    }
    w.writeUint8(record.paletteTab);
    w.writeUint8(record.listTab);
    return w.ok();
}

ReadResult readMenuFile(QIODevice &in, MenuSnapshot &staging)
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
        r.readBytes(kinds, steps);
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
