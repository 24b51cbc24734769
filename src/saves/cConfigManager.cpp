#include "saves/cConfigManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "saves/cFile.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "ui/cGUI_UserScale.h"

namespace {
constexpr float DEFAULT_VOLUME = 0.85f;
constexpr float DEFAULT_SCALE = 1.0f;

// Bytes after the version that each readable version holds: eight switches (4 bools, 2 floats, 2 bools),
// then the review reminder count, the interface scale and the news flag.
size_t bytesAfterVersion(int version) {
    switch (version) {
    case 8:
        return 14;
    case 9:
        return 18;
    case 10:
        return 22;
    case 11:
        return 23;
    default:
        return 0;
    }
}

float volumeRead(float v) {
    return std::isnan(v) ? DEFAULT_VOLUME : std::clamp(v, 0.0f, 1.0f);
}

float scaleRead(float v) {
    return std::isnan(v) ? DEFAULT_SCALE : std::clamp(v, cGUI_UserScale::MINSCALE, cGUI_UserScale::MAXSCALE);
}
} // namespace

std::string cConfigManager::getPath() {
    return pf::Files::dataDir() + "/";
}

void cConfigManager::saveConfig_BinaryContent(pf::BinaryWriter& writer) {
    writer.writeInt32(CONFIG_VERSION);
    writer.writeBool(cGameSettings::CAMERA_SHAKE_ENABLED);
    writer.writeBool(cGameSettings::VIBRATION_ENABLED);
    writer.writeBool(cGameSettings::COMBAT_INVERTAIM);
    writer.writeBool(cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS);
    writer.writeFloat(cGameSettings::AUDIO_VOLUMEMULT_MUSIC);
    writer.writeFloat(cGameSettings::AUDIO_VOLUMEMULT_SFX);
    writer.writeBool(cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY);
    writer.writeBool(cGameSettings::DRAVO_IMPORTEDGAMESAVEDATA);
    writer.writeInt32(cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow);
    writer.writeFloat(cGUI_UserScale::mTargetScale);
    writer.writeBool(mHasShownNews_1);
}

bool cConfigManager::saveConfig() {
    try {
        cFile::path_EnsureExists(getPath());
        pf::BinaryWriter writer;
        saveConfig_BinaryContent(writer);
        if (!pf::Files::writeAllBytesAtomic(getPath() + CONFIG_FILENAME, writer.bytes()))
            throw std::runtime_error("the file could not be written");
        return true;
    } catch (const std::exception& e) {
        cUtil::log(std::string("Save config failed! Exception: ") + e.what());
        return false;
    }
}

bool cConfigManager::loadConfig_BinaryContent(pf::BinaryReader& reader) {
    const int version = reader.readInt32();
    if (bytesAfterVersion(version) == 0) return true; // a version this build does not know: nothing of it is taken
    // Each value is stored as soon as it is read: a file cut short keeps what it still holds (its volumes, say),
    // and the rest stays at its default. The reader throws at the cut.
    cGameSettings::CAMERA_SHAKE_ENABLED = reader.readBool();
    cGameSettings::VIBRATION_ENABLED = reader.readBool();
    cGameSettings::COMBAT_INVERTAIM = reader.readBool();
    cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS = reader.readBool();
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = volumeRead(reader.readFloat());
    cGameSettings::AUDIO_VOLUMEMULT_SFX = volumeRead(reader.readFloat());
    cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY = reader.readBool();
    cGameSettings::DRAVO_IMPORTEDGAMESAVEDATA = reader.readBool();
    if (version >= 9) cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow = reader.readInt32();
    if (version >= 10) cGUI_UserScale::mTargetScale = scaleRead(reader.readFloat());
    if (version >= 11) mHasShownNews_1 = reader.readBool();
    return true;
}

bool cConfigManager::loadConfig() {
    const std::string path = getPath() + CONFIG_FILENAME;
    if (!pf::Files::exists(path)) return false;
    std::vector<uint8_t> bytes;
    try {
        if (!pf::Files::readAllBytes(path, bytes)) throw std::runtime_error("the file could not be read");
        pf::BinaryReader reader(bytes);
        loadConfig_BinaryContent(reader);
        return true;
    } catch (const std::exception& e) {
        cUtil::log(std::string("Load config failed! Exception: ") + e.what());
        // The next save writes over the file; what was there is kept aside first, for the player or a bug report.
        if (!bytes.empty()) pf::Files::writeAllBytesAtomic(path + DAMAGED_SUFFIX, bytes);
        return false;
    }
}

void cConfigManager::resetAllForTest() {
    cGameSettings::CAMERA_SHAKE_ENABLED = true;
    cGameSettings::VIBRATION_ENABLED = true;
    cGameSettings::COMBAT_INVERTAIM = false;
    cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS = true;
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = DEFAULT_VOLUME;
    cGameSettings::AUDIO_VOLUMEMULT_SFX = DEFAULT_VOLUME;
    cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY = false;
    cGameSettings::DRAVO_IMPORTEDGAMESAVEDATA = true;
    cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow = 4;
    cGUI_UserScale::mTargetScale = DEFAULT_SCALE;
    mHasShownNews_1 = false;
}
