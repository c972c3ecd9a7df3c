#include "picturecache.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <cmath>

namespace robomichi::Pictures {
namespace {

// One picture: how it is painted, and the ratios it has been painted at.
struct Picture
{
    RatioPainter paint;
    QList<QPair<qreal, QPixmap>> painted;
};

struct Cache
{
    QHash<QString, Picture> byName;
    // The name of every pixmap handed out, by its cache key. Copies of a
    // pixmap share its key, and keys are never reused while it lives here.
    QHash<qint64, QString> nameOfKey;
};

Cache *cacheStore()
{
    static Cache *store = nullptr;
    if (!store) {
        store = new Cache;
        // Pixmaps may not outlive the application object: drop them with it.
        qAddPostRoutine([] {
            delete store;
            store = nullptr;
        });
    }
    return store;
}

} // namespace

qreal paintingRatio(qreal ratio)
{
    if (!(ratio > 0) || std::isnan(ratio))
        return 1.0;
    return qBound(kSmallestRatio, ratio, kLargestRatio);
}

QPixmap cached(const QString &name, qreal ratio, const RatioPainter &paint)
{
    const qreal r = paintingRatio(ratio);
    Cache *store = cacheStore();
    RatioPainter painter;
    {
        Picture &picture = store->byName[name];
        for (const auto &[at, pixmap] : std::as_const(picture.painted)) {
            if (at == r)
                return pixmap;
        }
        if (!picture.paint)
            picture.paint = paint;
        painter = picture.paint;
    }
    if (!painter)
        return {};
    // Looked up again after painting: a painter may use other pictures,
    // which may add to the cache.
    const QPixmap p = painter(r);
    store->byName[name].painted.append({r, p});
    store->nameOfKey.insert(p.cacheKey(), name);
    return p;
}

QPixmap atRatio(const QPixmap &picture, qreal ratio)
{
    if (picture.isNull())
        return picture;
    Cache *store = cacheStore();
    // A copy: painting at a new ratio adds to the table the name lives in.
    const QString name = store->nameOfKey.value(picture.cacheKey());
    if (name.isEmpty())
        return picture;
    return cached(name, ratio, {});
}

} // namespace robomichi::Pictures
