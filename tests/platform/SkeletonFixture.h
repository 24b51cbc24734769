#pragma once
// A small skeleton for the runtime and wrapper tests, written in the pack's skeleton format: an arm on a root,
// two slots, three skins and clips whose keys and events fall on easy times.
#include <memory>
#include <string>

#include "platform/SkeletonData.h"

inline const char* SKELETON_FIXTURE_JSON = R"({
  "version": 1,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "hand", "bone": "arm", "attachment": "hand", "color": "ff0000ff"}],
  "skins": {"default": {"body": {"body": {}}, "hand": {"hand": {}, "glove": {"x": 0.5}}},
            "red": {"body": {"body": {"x": 1}}},
            "hat": {"hand": {"hat": {}, "hand": {"y": 2}}}},
  "events": ["tick", "hit", "hitFinished", "fs"],
  "animations": {
    "idle": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}, "events": [[0.25, "tick"]]},
    "attack": {"duration": 0.5, "bones": {"arm": {"rotate": [[0, 0], [0.5, -90]], "translate": [[0, 0, 0], [0.5, 2, 0]]}},
               "events": [[0.2, "hit"], [0.5, "hitFinished"]]},
    "walk": {"duration": 0.8, "bones": {"root": {"scale": [[0, 1, 1], [0.8, 2, 3]]}},
             "events": [[0.2, "fs"], [0.6, "fs"]]},
    "fade": {"duration": 1, "slots": {"body": {"color": [[0, "ffffffff"], [1, "ffffff00"]]},
                                      "hand": {"attachment": [[0.5, "glove"]]}}}
  }
})";

inline std::unique_ptr<pf::SkeletonData> makeSkeletonFixture() {
    std::string error;
    auto d = pf::SkeletonData::fromJson("fixture", SKELETON_FIXTURE_JSON, error);
    return d;
}
