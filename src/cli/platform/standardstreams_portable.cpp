/*
 * Leaves the streams untouched and reports none of them as closed.
 */
#include "standardstreams.h"

namespace robomichi::standardstreams {

Closed holdClosedStreams()
{
    return {};
}

} // namespace robomichi::standardstreams
