/*
 * Defines the key codes from one macro list, expanded here for the enumerators and again in the
 * source file for their names, so the two cannot drift apart. Values run from None at 0 without
 * gaps, which lets a code serve as an array index and lets a run of related keys be reached by
 * adding an offset. Inserting a key inside such a run, or reordering one, breaks that arithmetic.
 */
#pragma once
#include "engine/core/EnumNames.h"

#include <optional>
#include <string_view>

// Every key, mouse button and joystick button the engine reports, by the names scripts and scene files use.
#define STUNTLINE_KEY_CODES(X)                                                                                        \
    X(None)                                                                                                           \
    X(Backspace)                                                                                                      \
    X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Insert) X(Home) X(End) X(PageUp) X(PageDown) X(Alpha0) X(Alpha1)  \
        X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) X(A) X(B) X(C) X(D) X(E) X(F) \
            X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)       \
                X(UpArrow) X(DownArrow) X(RightArrow) X(LeftArrow) X(LeftShift) X(RightShift) X(LeftControl)          \
                    X(RightControl) X(LeftAlt) X(RightAlt) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9)      \
                        X(F10) X(F11) X(F12) X(Mouse0) X(Mouse1) X(Mouse2) X(JoystickButton0) X(JoystickButton1)      \
                            X(JoystickButton2) X(JoystickButton3) X(JoystickButton4) X(JoystickButton5)               \
                                X(JoystickButton6) X(JoystickButton7) X(JoystickButton8) X(JoystickButton9)           \
                                    X(JoystickButton10) X(JoystickButton11) X(JoystickButton12) X(JoystickButton13)   \
                                        X(JoystickButton14) X(JoystickButton15) X(JoystickButton16)                   \
                                            X(JoystickButton17) X(JoystickButton18) X(JoystickButton19)

enum class KeyCode {
#define STUNTLINE_KEY_ENUMERATOR(name) name,
    STUNTLINE_KEY_CODES(STUNTLINE_KEY_ENUMERATOR)
#undef STUNTLINE_KEY_ENUMERATOR
};

namespace KeyCodes {
// Taken from the last enumerator, so a key appended after JoystickButton19 must be named here
// instead; the name table is sized by this and would not compile with the extra entry.
inline constexpr int count = static_cast<int>(KeyCode::JoystickButton19) + 1;
inline constexpr int mouseButtonCount = 3;

// By name, ignoring case ("RightArrow", "rightarrow").
std::optional<KeyCode> fromName(std::string_view name);
std::string_view name(KeyCode key);
constexpr int index(KeyCode key) { return static_cast<int>(key); }
// There is no range check: button must be 0 to 2, and mouseButton(3) would already give
// JoystickButton0.
constexpr KeyCode mouseButton(int button) { return static_cast<KeyCode>(index(KeyCode::Mouse0) + button); }
constexpr KeyCode joystickButton(int button) { return static_cast<KeyCode>(index(KeyCode::JoystickButton0) + button); }
}  // namespace KeyCodes

// Lists the pairs in enum order, None included.
template <>
struct EnumNames<KeyCode> {
    static std::vector<std::pair<std::string_view, KeyCode>> all();
};
