#pragma once

class cMapFileWriter;

namespace respack {

// Firlun's south gate, locked on switch 16 with its lever on the town side, so the guard outside can only be let in
// from the far side; and a fishing pond north of the fishing teacher's home, inside Firlun's fishing area.
void standInMap0_Firlun(cMapFileWriter& m);

// The gate in the wall, the lever two tiles north of it, and the wall's ends.
constexpr float FIRLUN_GATE_X = 321.5f, FIRLUN_GATE_Y = 558.5f;
constexpr float FIRLUN_GATE_LEVER_X = 321.5f, FIRLUN_GATE_LEVER_Y = 556.5f;
constexpr int FIRLUN_GATE_SWITCH = 16;
constexpr int FIRLUN_WALL_X0 = 314, FIRLUN_WALL_X1 = 328;
// The pond's middle and radius, and the jetty's last tile where an angler stands facing east. It lies on the open
// grass between the town's north-east corner and the road north, a short walk up from the teacher's door; the
// companion's cell further east stands on the road itself, so nothing of the pond may reach that far.
constexpr int FIRLUN_POND_X = 333, FIRLUN_POND_Y = 528, FIRLUN_POND_RADIUS = 4;
constexpr float FIRLUN_POND_JETTY_X = FIRLUN_POND_X - 0.5f, FIRLUN_POND_JETTY_Y = FIRLUN_POND_Y + 0.5f;

} // namespace respack
