#include "picturecache.h"

#include <QCoreApplication>
#include <QHash>

namespace robomichi::Pictures {
namespace {

using Cache = QHash<QString, QPixmap>;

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

QPixmap cached(const QString &key, const std::function<QPixmap()> &paint)
{
    Cache *store = cacheStore();
    auto it = store->constFind(key);
    if (it != store->constEnd())
        return *it;
    QPixmap p = paint();
    store->insert(key, p);
    return p;
}

} // namespace robomichi::Pictures
