#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

class Text;

// The ad diagnostics panel: shows what the configuration store holds and opens the store pages it names.
class AdsStart : public MonoBehaviour {
public:
    Ref<Text> maintext;

    static void reflect(Reflect<AdsStart>& r);

    void printpackages();
    void showidentifier();
    void showpublisher();
    void showsiteaddress();
    void showmovie();
    void levelload();
    void showbanner() {}
    void hidebanner() {}
    void show_interestial() {}

protected:
    void Start() override;

private:
    void show(const std::string& text);
    // The package name of a promotion address; the address itself when it lacks "/" or ".".
    static std::string packageOf(const std::string& address);
};
