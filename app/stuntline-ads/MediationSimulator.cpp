/*
 * Plays a parsed script against the game's ad managers inside a headless runtime. run() builds the
 * world, applies the configuration document, enters the start-up scene and makes the managers, in
 * that order and stopping at the first failure; then it executes the commands one by one and has
 * the mediator's counters written after each. The mediator is reached through its static instance,
 * while the sandbox networks belong to the runtime and are borrowed here by raw pointer. Requests
 * act at once, but frames advance under wait alone, so whatever a request needs time for shows up
 * during a later wait.
 */
#include "app/stuntline-ads/MediationSimulator.h"

#include "app/stuntline-ads/SimulatorOutput.h"
#include "app/stuntline-config/ApplyCommand.h"
#include "app/stuntline-config/PassPhrase.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/assets/SceneReader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "game/startup/Corvaniclocal.h"
#include "platform/ads/AdSandbox.h"
#include "platform/analytics/FacebookSdk.h"

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Sets the clock's step and also turns a wait's seconds into frames; both uses must share one
// value, or a wait would last a different time than the script says.
constexpr double framesPerSecond = 60.0;
// The ad managers' template, as the start-up scene names it.
constexpr const char* adManagerPrefab = "ads/AdManager";

// mkdtemp writes the chosen name over the X's in place, so on success the pattern itself is the
// folder's path. An empty result means that no folder was made.
std::string makeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stuntline-ads-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// A run must repeat for its seed, so the simulated device's advertising id is made from the seed.
void writeAdvertisingId(const std::string& dataFolder, std::uint64_t seed) {
    // The text is 36 characters and a terminator, which fits in 40. The mask keeps the low 48
    // bits, at most 12 hex digits: seed 255 ends the id in 0000000000ff, while an unmasked larger
    // seed would make the last group too long.
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012llx",
                  static_cast<unsigned long long>(seed & 0xffffffffffffULL));
    // An ofstream creates the file but not its folder, so the folder has to exist first.
    std::filesystem::create_directories(dataFolder);
    std::ofstream(dataFolder + "/advertising_id") << id << '\n';
}

// The number is carried over unchanged, Gp as 1 for example, so both enums must keep the same
// numbering.
AdsMainManagerController::AdType adTypeOf(SimulatorScript::Placement placement) {
    return static_cast<AdsMainManagerController::AdType>(placement);
}

}  // namespace

MediationSimulator::MediationSimulator(Options options) : options_(std::move(options)) {}

// The order matters. The subscription is keyed by the output's address, so it is dropped while
// that object still exists; the output detaches from the sandbox's recorder, so it goes before the
// runtime that owns the sandbox; the scratch folder goes after the runtime that used it. After a
// run that failed early, the output or the folder may not exist.
MediationSimulator::~MediationSimulator() {
    if (output_) AdsMainManagerController::videocomplete.unsubscribe(output_.get());
    output_.reset();
    runtime_.reset();
    if (dataFolder_.empty()) return;
    // The overload that takes an error code is used because a destructor must not throw; a folder
    // that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

// The output is created after the document and the scene but before the ad managers, so the lines
// start with what the managers do as they are made.
bool MediationSimulator::run(const std::vector<SimulatorScript::Command>& commands, std::ostream& out,
                             std::string& error) {
    if (!setUp(error) || !applyDocument(error) || !enterStartupScene(error)) return false;
    output_ = std::make_unique<SimulatorOutput>(out, sandbox_->recorder());
    if (!makeAdManagers(error)) return false;
    for (const auto& command : commands) {
        execute(command);
        // A command may run many frames, and the state line below dereferences the instance, so it
        // is checked again after each command. This check also keeps execute()'s precondition for
        // the next one.
        if (!AdsMainManagerController::instance) {
            error = "line " + std::to_string(command.line) + ": the ad managers are gone";
            return false;
        }
        output_->state(*AdsMainManagerController::instance);
    }
    return true;
}

// The world a headless game run has, on a scratch data folder so no install's preferences are touched.
bool MediationSimulator::setUp(std::string& error) {
    // Kept in the member at once, so the destructor removes the folder even when a later step of
    // the set-up fails.
    dataFolder_ = makeScratchFolder();
    if (dataFolder_.empty()) {
        error = "cannot make a scratch data folder";
        return false;
    }
    Application::Settings settings;
    settings.dataPath = options_.assetsDir;
    settings.streamingAssetsPath = options_.assetsDir + "/StreamingAssets";
    settings.persistentDataPath = dataFolder_ + "/data";
    settings.platform = options_.platform;
    Application::configure(settings);
    writeAdvertisingId(settings.persistentDataPath, options_.profile.seed);
    Debug::setConsoleEnabled(false);
    runtime_ = std::make_unique<Runtime>(std::make_unique<FixedStepClock>(1.0 / framesPerSecond));
    SceneReader::install(runtime_->scenes());
    runtime_->addModule(std::make_unique<InputSystem>());
    runtime_->addModule(std::make_unique<EventSystem>());
    runtime_->addModule(std::make_unique<AudioSystem>());
    runtime_->addModule(std::make_unique<RenderSystem>());
    runtime_->addModule(std::make_unique<PhysicsWorld>());
    runtime_->addModule(std::make_unique<WebRequests>());
    runtime_->addModule(std::make_unique<PrefabLibrary>());
    auto sandbox = std::make_unique<AdSandbox>(options_.profile);
    // The raw pointer is taken before ownership moves to the runtime, and it stays valid until the
    // runtime is reset.
    sandbox_ = sandbox.get();
    runtime_->addModule(std::move(sandbox));
    // Seeded after the modules are added, so draws made while they are built cannot shift the
    // sequence. The cast drops the seed's high bits.
    Random::initState(static_cast<unsigned>(options_.profile.seed));
    return true;
}

// As `stuntline-config apply` applies a shipped document; a document that does not apply stops the run.
bool MediationSimulator::applyDocument(std::string& error) {
    if (options_.configFile.empty()) return true;
    ApplyCommand::Options apply;
    apply.documents = {options_.configFile};
    apply.plain = options_.plain;
    apply.platform = options_.platform;
    const auto phrase = PassPhrase::load("", error);
    if (!phrase) return false;
    apply.passPhrase = *phrase;
    const ApplyCommand command(apply);
    const auto texts = command.readDocuments(error);
    if (!texts) return false;
    // The runtime from setUp() is already live, so the document is applied to its store directly
    // instead of through ApplyCommand::run(), which would make a runtime of its own. One document
    // gives one report entry, and as the first it takes the shipped document's path.
    const auto report = command.applyDocuments(*texts).at(0);
    if (report["ok"].get<bool>()) return true;
    error = options_.configFile + ": " + report["error"].get<std::string>();
    return false;
}

// AppLovin reports to the object named after the scene that is active when it starts: the start-up's.
bool MediationSimulator::enterStartupScene(std::string& error) {
    const std::string scene = dataFolder_ + "/Startup.yaml";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene loader opens it.
    std::ofstream(scene) << "objects: []\n";
    if (!runtime_->scenes().loadSceneFile(scene)) {
        error = "cannot make the start-up scene";
        return false;
    }
    runtime_->step();
    return true;
}

bool MediationSimulator::makeAdManagers(std::string& error) {
    const GameObject* prefab = runtime_->module<PrefabLibrary>().load(adManagerPrefab, error);
    if (!prefab) return false;
    // The start-up's ads step: analytics, the ad managers, then Facebook, so events reach both halves.
    AGameUtils::initAnalytics();
    Corvaniclocal::makeAdManagers(*prefab, Vector3{});
    FacebookSdk::init(FacebookSdk::activateApp);
    // Every scene that asks for ads through the loading notice holds one.
    GameObject::create("AdCallingHelper")->addComponent<AdCallingHelper>();
    // A frame passes before the check, so a mediator that registers itself during its first frame
    // is found too.
    runtime_->step();
    if (AdsMainManagerController::instance) return true;
    error = "the ad managers' template makes no mediator";
    return false;
}

// Needs a live mediator: makeAdManagers() ensures it for the first command and run() for each
// later one.
void MediationSimulator::execute(const SimulatorScript::Command& c) {
    using Verb = SimulatorScript::Verb;
    AdsMainManagerController& mediator = *AdsMainManagerController::instance;
    switch (c.verb) {
        // Rounds to the nearest frame: 2.5 seconds give 150 frames, 0.01 gives 1 and 0.005 gives
        // none. The parser's limit of 86400 seconds gives 5184000, which fits a long.
        case Verb::Wait: stepFrames(std::lround(c.number * framesPerSecond)); break;
        case Verb::Request:
            switch (c.placement) {
                case SimulatorScript::Placement::Selection: mediator.Load_Instertitial_Selection_Ad(); break;
                case SimulatorScript::Placement::Gp: mediator.Load_Instertitial_GP_Ad(); break;
                case SimulatorScript::Placement::Exit: mediator.Load_Instertitial(); break;
            }
            break;
        case Verb::Warn:
            // Without a notice instance the command does nothing, though its state line still
            // follows.
            if (AdLoadWarning* warning = AdLoadWarning::Instance()) warning->CallAdWarning(adTypeOf(c.placement));
            break;
        case Verb::Splash: mediator.Load_Splash_Ad(); break;
        case Verb::Video:
            mediator.removeall_rewardevent();
            // Subscribed before the load call, so a reward paid during that call is recorded as
            // well. The key is the output object, the same one the destructor unsubscribes with.
            AdsMainManagerController::videocomplete.subscribe(
                output_.get(), [this](const Sender&, const EventArgs&) { output_->reward(); });
            mediator.loadReward_VideoAd();
            break;
        case Verb::Banner: mediator.Load_Banner_Ad(); break;
        case Verb::HideBanner: mediator.hide_Banner(); break;
        case Verb::Native: mediator.Get_Native_Priority(c.tag); break;
        case Verb::Loaded: sandbox_->setLoaded(c.network, c.format, c.loaded); break;
        case Verb::Fill: sandbox_->setFill(c.network, c.format, c.number); break;
        // The parser read this as an int, and a double holds each int exactly, so the cast gives
        // back the script's number, negative ones included.
        case Verb::Cursor: mediator.count_Network = static_cast<int>(c.number); break;
        // Waits count frames, so even at scale 0 a wait of 1 still runs 60 of them.
        case Verb::Timescale: Time::setTimeScale(static_cast<float>(c.number)); break;
    }
}

void MediationSimulator::stepFrames(long frames) {
    for (long i = 0; i < frames; ++i) runtime_->step();
}
