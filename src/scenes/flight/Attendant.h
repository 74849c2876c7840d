#pragma once

#include <array>
#include <cstdint>

// The flight attendant as she passes through the aisle, the seat and the
// corridor answers alike in each of them.
void ClickPassingAttendant();

// Her walk through one of those rooms: where she stands when she is in it, and
// where she goes on from it for a draw of 1, 2 or 3.
struct AttendantWalk {
    std::int16_t here;
    std::array<std::int16_t, 3> next;
    // The aisle and the corridor seed the generator on every entry, the seat
    // only when she is there.
    bool seedsOnEveryEntry;
};

// Seeds the generator as the room does and, when she stands in it, sends her
// on with a draw. True when she was there: the room shows her.
bool WalkAttendant(const AttendantWalk& walk);
