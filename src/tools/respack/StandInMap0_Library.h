#pragma once

class cMapFileWriter;

namespace respack {

// The Lorwyck library at its place row on the world map: a walled stone hall round its five folk, entered from the
// south, and the secret room north of the hall behind a gate on the library quest's switch.
void standInMap0_Library(cMapFileWriter& m);

constexpr int LIBRARY_SECRETROOM_SWITCH = 651;
// The secret room's gate, in the hall's north wall.
constexpr float LIBRARY_SECRETROOM_GATE_X = 184.5f, LIBRARY_SECRETROOM_GATE_Y = 454.5f;

} // namespace respack
