/*
 * Passes both calls straight on to the Android vibrator, with durations in milliseconds.
 */
#include "game/base/Vibration.h"

#include "platform/android/Vibrator.h"

void Vibration::Vibrate(long milliseconds) { Vibrator::vibrate(milliseconds); }
void Vibration::Cancel() { Vibrator::cancel(); }
