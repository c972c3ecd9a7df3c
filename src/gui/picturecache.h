#pragma once
// The cache every picture goes through: each picture is painted once, on first
// use, and callers get implicitly shared copies. The cache is emptied when the
// application object goes away, because pixmaps must not outlive it.

#include <QPixmap>
#include <QString>

#include <functional>

namespace robomichi::Pictures {

// The picture stored under key, painted by paint the first time it is asked for.
QPixmap cached(const QString &key, const std::function<QPixmap()> &paint);

} // namespace robomichi::Pictures
