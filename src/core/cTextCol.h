/*
 * Returns a new string from each helper: an opening tag, the text unchanged, and the matching
 * closing tag. Nothing is stored, so calls can be nested in any order and the tags still close
 * correctly. The text is not escaped, so tags already inside it stay active, and an empty text
 * still yields a pair of tags. Colours are written as red, green, blue and alpha in hexadecimal.
 */
#pragma once

#include <string>

#include "core/cEngineColor.h"

// Wraps texts in the rich-text colour, size and underline tags: how every player-facing message marks
// item names, character names, quests, warnings and attribute names.
class cTextCol {
public:
    cTextCol() = delete;

    // The same colour as green() below, as channels from 0 to 1: hex 85 is 133 and 7f is 127.
    // Change both together to keep them matching.
    static constexpr cEngineColor mOrmetColor_Text_Green{133.0f / 255.0f, 1.0f, 127.0f / 255.0f, 1.0f};

    // The colour belongs to the underline tag; no color tag is added for the text itself.
    static std::string underline_Gold(const std::string& s) { return "<u color=#f7de3cff>" + s + "</u>"; }
    static std::string gold(const std::string& s) { return "<color=#f7de3cff>" + s + "</color>"; }
    static std::string goldOrange(const std::string& s) { return "<color=#f8ba35ff>" + s + "</color>"; }
    static std::string goldDull(const std::string& s) { return "<color=#e4cb94ff>" + s + "</color>"; }
    static std::string grey(const std::string& s) { return "<color=#989898ff>" + s + "</color>"; }
    // The same grey as grey() with alpha 00: fully transparent, though the characters remain in
    // the string.
    static std::string invisible(const std::string& s) { return "<color=#98989800>" + s + "</color>"; }
    // Alpha 22 is 34 of 255, about 13 percent opaque.
    static std::string invisibleAlmost(const std::string& s) { return "<color=#98989822>" + s + "</color>"; }
    static std::string disease(const std::string& s) { return "<color=#cfaf6bff>" + s + "</color>"; }
    static std::string blue(const std::string& s) { return "<color=#95ecffff>" + s + "</color>"; }
    static std::string blueIce(const std::string& s) { return "<color=#6fcaffff>" + s + "</color>"; }
    static std::string pinkStamina(const std::string& s) { return "<color=#cf6da0ff>" + s + "</color>"; }
    static std::string pinkStaminaDarker(const std::string& s) { return "<color=#a4517cff>" + s + "</color>"; }
    static std::string red(const std::string& s) { return "<color=#ff5555ff>" + s + "</color>"; }
    static std::string redDark(const std::string& s) { return "<color=#ce2a2aff>" + s + "</color>"; }
    static std::string white(const std::string& s) { return "<color=#ffffffff>" + s + "</color>"; }
    static std::string orange(const std::string& s) { return "<color=#fe9334ff>" + s + "</color>"; }
    // Has the same value as red() but its own literal, so either can change without the other.
    static std::string redError(const std::string& s) { return "<color=#ff5555ff>" + s + "</color>"; }
    static std::string characterName(const std::string& s) { return "<color=#e088e1ff>" + s + "</color>"; }
    static std::string itemName(const std::string& s) { return "<color=#b9e28aff>" + s + "</color>"; }
    static std::string itemName_CantAfford(const std::string& s) { return "<color=#aaaaaaff>" + s + "</color>"; }
    // Matches itemName(), again through a separate literal.
    static std::string mapObjectName(const std::string& s) { return "<color=#b9e28aff>" + s + "</color>"; }
    // Six digits only: this tag leaves the alpha out, where the other colour tags spell it.
    static std::string skillName(const std::string& s) { return "<color=#e2b68a>" + s + "</color>"; }
    static std::string placeName(const std::string& s) { return "<color=#95ecffff>" + s + "</color>"; }
    static std::string green(const std::string& s) { return "<color=#85ff7fff>" + s + "</color>"; }
    // Shares its value with blue() and placeName(), so these three cannot be told apart by colour.
    static std::string quest(const std::string& s) { return "<color=#95ecffff>" + s + "</color>"; }
    static std::string reward(const std::string& s) { return "<color=#ffcff5ff>" + s + "</color>"; }
    static std::string weapon1H(const std::string& s) { return "<color=#caff6fff>" + s + "</color>"; }
    static std::string weapon2H(const std::string& s) { return "<color=#ff92c5ff>" + s + "</color>"; }
    static std::string weaponSpeed_Normal(const std::string& s) { return "<color=#b3edffff>" + s + "</color>"; }
    static std::string weaponSpeed_Fast(const std::string& s) { return "<color=#97ff94ff>" + s + "</color>"; }
    static std::string weaponSpeed_Slow(const std::string& s) { return "<color=#ffb1a9ff>" + s + "</color>"; }
    // A stronger red than weaponSpeed_Slow(): green and blue drop from b1 and a9 to 62.
    static std::string weaponSpeed_VerySlow(const std::string& s) { return "<color=#ff6262ff>" + s + "</color>"; }
    // The five attribute colours each have ff as their highest channel and a9 as their lowest, so
    // they differ in hue but are equally pale.
    static std::string attribute_Str(const std::string& s) { return "<color=#fcffa9ff>" + s + "</color>"; }
    static std::string attribute_Dex(const std::string& s) { return "<color=#c1ffa9ff>" + s + "</color>"; }
    static std::string attribute_End(const std::string& s) { return "<color=#a9f8ffff>" + s + "</color>"; }
    static std::string attribute_Itl(const std::string& s) { return "<color=#a9bbffff>" + s + "</color>"; }
    static std::string attribute_Wis(const std::string& s) { return "<color=#f6a9ffff>" + s + "</color>"; }

    // The header size, 4.5.
    static std::string size_Header1(const std::string& s) { return "<size=\"4.5\">" + s + "</size>"; }
    // Defined in the source file, which keeps cUtil out of this header. The size is not
    // range-checked.
    static std::string size_Custom(const std::string& s, float sizeIn);
};
