#include "picturecache.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <cmath>

namespace robomichi::Pictures {
namespace {

// Pictures at ratios up to this one are kept for the whole run: these are the
// ratios of screens. Pictures at larger ratios, asked for by exports and
// prints, are kept while they fit in a budget of kLargeBudgetKiB, the least
// recently used going first (the whole set at ratio 8 would take 150 MiB).
constexpr qreal kKeptRatio = 4.0;
constexpr int kLargeBudgetKiB = 64 * 1024;

// One picture: how it is painted, and the ratios up to kKeptRatio it has been
// painted at.
struct Picture
{
    RatioPainter paint;
    QList<QPair<qreal, QPixmap>> painted;
};

struct Cache
{
    QHash<QString, Picture> byName;
    // Pictures at larger ratios, by name and ratio; the cost is in KiB.
    QCache<QString, QPixmap> large{kLargeBudgetKiB};
    // The name of every pixmap handed out, by its cache key. Copies of a
    // pixmap share its key, and no key is used twice in a run.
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
    const bool kept = r <= kKeptRatio;
    const QString largeKey = kept ? QString() : name + QLatin1Char('@') + QString::number(r, 'g', 17);
    RatioPainter painter;
    {
        Picture &picture = store->byName[name];
        if (kept) {
            for (const auto &[at, pixmap] : std::as_const(picture.painted)) {
                if (at == r)
                    return pixmap;
            }
        } else if (const QPixmap *pixmap = store->large.object(largeKey)) {
            return *pixmap;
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
    if (kept) {
        store->byName[name].painted.append({r, p});
    } else {
        const qint64 kib = qint64(p.width()) * p.height() * p.depth() / 8 / 1024;
        store->large.insert(largeKey, new QPixmap(p), int(qBound(qint64(1), kib, qint64(kLargeBudgetKiB) + 1)));
    }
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
