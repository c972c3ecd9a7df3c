/*
 * Turns an errno value into one sentence by a single switch that keeps no state and does not read
 * errno itself, so the caller passes the number it saved when the call failed.
 */
#include "fileerrors.h"

#include <QFile>

#include <cerrno>

namespace robomichi {

QString fileErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが許可されていません。");
    case EROFS:
        return QStringLiteral("読み取り専用のファイルシステムです。書き込めません。");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます（ファイルの大きさの上限を超えます）。");
    case EBUSY:
    case ETXTBSY:
    // A lock request that does not wait fails with this when another process holds the lock.
    case EWOULDBLOCK:
        return QStringLiteral("他のプログラムがこのファイルを使用中です。");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    case EISDIR:
        return QStringLiteral("フォルダーです。ファイルではありません。");
    case ELOOP:
        return QStringLiteral("シンボリックリンクが多すぎるか、循環しています。");
    case ENAMETOOLONG:
        return QStringLiteral("ファイルの名前が長すぎます。");
    case EIO:
        return QStringLiteral("読み書きの途中で装置のエラーが起きました。");
    default:
        return qt_error_string(error);
    }
}

} // namespace robomichi
