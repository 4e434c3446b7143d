#pragma once

class AndroidDialog;

// Draws a two-button dialog over everything on screen, as the device's own dialogs cover the game: a dimmed
// screen that takes every touch, the title, the message and the two buttons, which answer the dialog.
class DialogModal {
public:
    static constexpr int sortingOrder = 30000;

    static void build(AndroidDialog& dialog);
};
