// Room in a hash table made ahead of many insertions, and only ever more of it:
// reserve() alone may shrink a table that once held more, rehashing it each time.
#pragma once

#include <cstddef>

namespace host {

template <typename Table>
void MakeRoomFor(Table& table, size_t count) {
    size_t room = static_cast<size_t>(static_cast<float>(table.bucket_count()) * table.max_load_factor());
    if (count > room) table.reserve(count);
}

}  // namespace host
