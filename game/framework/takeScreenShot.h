#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

// A developer key pair for store pictures: G saves the screen, H a large copy, numbered across runs.
class takeScreenShot : public MonoBehaviour {
public:
    std::string productName = "Stuntline";

    static void reflect(Reflect<takeScreenShot>& r);

    // The file name of the next picture, e.g. "Stuntline_ScreenShot-1280X720-0.png".
    std::string nextFileName(bool high) const;

protected:
    void Update() override;

private:
    void capture(bool high);
};
