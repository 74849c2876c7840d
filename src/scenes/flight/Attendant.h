#pragma once

// The flight attendant as she passes through the aisle, the seat and the
// corridor answers alike in each of them.
void ClickPassingAttendant();
