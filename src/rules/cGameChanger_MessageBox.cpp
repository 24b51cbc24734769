#include "rules/cGameChanger.h"

#include "ui/messages/cWindow_Message.h"

// The identified or enchanted result and its OK box come with the item families; the progress box
// still ends, so a full bar does not ask again every frame. LATER(items)
void cGameChanger::enchant_RequestFinallyPerform_ShowConfirmation(cPlayer*) {
    cWindow_Message::closeCurrentAndGetNext();
}
