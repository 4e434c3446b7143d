#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/config/XML.h"
#include "game/ads/config/ZEMNetworkHandlerDelegate.h"

#include <string>

// The start-up (splash) controller: it applies the configuration documents in turn and receives the
// fetches' outcomes. Its class-level state survives scene changes.
class Corvaniclocal : public ZEMNetworkHandlerDelegate {
public:
    // The kind of the next document to apply.
    static inline XML xmltype = XML::Local;
    static inline Ref<Corvaniclocal> Corvaniclocal_ins;
    static inline bool onetimecall = true;
    static inline bool onetimetimer = true;
    static inline bool fourthcheck = false;
    static inline bool admanagercreated = false;
    static inline bool fbNativeCalled = false;
    static inline bool StartAppCalled = false;

    // The home-ad panel of the splash; hidden when there is no connection.
    Ref<GameObject> panelhomead;

    static void reflect(Reflect<Corvaniclocal>& r);

    void NetworkCallFailure(const std::string& errorMsg) override;
    void NetworkCallSuccess(const std::string& data) override;
};
