/*
 * Opens an OK message window for the given player through cWindow_Message; the text is one fixed
 * literal, joined by the compiler from adjacent strings.
 */
#include "rules/cGameChanger.h"

#include "ui/messages/cWindow_Message.h"

// The credits name this project and nobody else.
void cGameChanger::credits_Show(cPlayer* p) {
    cWindow_Message::reqNew_OK(p,
                               "The art, animation, programming, music & mapping were created by one person\n\n"
                               "Lorwyck: written and built by the Lorwyck project\n\n"
                               "Thank you so much for your support!",
                               nullptr, "Vellmoor III");
}
