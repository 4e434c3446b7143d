#pragma once

// Short buzzes through the device's vibrator service.
class Vibration {
public:
    static void Vibrate(long milliseconds);
    static void Cancel();
};
