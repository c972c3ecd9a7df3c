#include "filereplace.h"

#include "fileerrors.h"

// The system's part of a replacement (resolveName, replace, writeInPlace) is
// in platform/filereplace_posix.cpp or platform/filereplace_portable.cpp.

namespace robomichi {

QString unsafeLinkReason(const QString &link)
{
    return QStringLiteral("「%1」は、誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンクです。"
                          "安全のため、このリンクの先には書き込みません。")
        .arg(link);
}

QString FileReplace::reason() const
{
    return mUnsafeLink.isEmpty() ? fileErrorText(mError) : unsafeLinkReason(mUnsafeLink);
}

FileReplace::Status FileReplace::fail(Status status, int error)
{
    mError = error;
    return status;
}

} // namespace robomichi
