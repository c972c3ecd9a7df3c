#pragma once
// Where robomichi-cli writes: standard output or error, or (in tests) a
// string. A write either reaches the stream whole or fails and says why.

#include <cstdio>
#include <string>
#include <utility>

namespace robomichi {

class CliStream
{
public:
    virtual ~CliStream() = default;
    // False when the bytes could not all be written; reason() says why.
    virtual bool write(const std::string &bytes) = 0;
    virtual std::string reason() const = 0;
};

// A C stream (stdout, stderr), flushed after every write so a failure is seen
// where it happens. A stream whose file descriptor is closed is reported as
// closedText ("standard output is closed").
class FileCliStream : public CliStream
{
public:
    FileCliStream(std::FILE *file, std::string closedText) : mFile(file), mClosedText(std::move(closedText)) {}
    bool write(const std::string &bytes) override;
    std::string reason() const override { return mReason; }

private:
    std::FILE *mFile;
    std::string mClosedText;
    std::string mReason;
};

} // namespace robomichi
