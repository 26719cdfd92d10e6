/*
 * Lays entries over the sample and plants them where the game will read them: the remote
 * configuration, the settings, the files of the profile or the random generators. The public
 * constructor parses and merges, then hands the list to the private one, which plants it in order.
 */
#include "hostile/tour/HostileGame.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/SettingsCodec.h"
#include "common/Strings.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "host/desktop/ConfigKeys.h"
#include "hostile/tour/Sample.h"

namespace quav::hostile {
namespace {

// Compares keys and not places, so an entry also drops sample entries of the same key that lie
// elsewhere. A key given twice stays twice, in the order given.
std::vector<Entry> overSample(const std::vector<Entry>& entries) {
    const auto isReplaced = [&entries](const Entry& sound) {
        return std::ranges::find(entries, sound.key, &Entry::key) != entries.end();
    };
    std::vector<Entry> all = sample();
    std::erase_if(all, isReplaced);
    all.insert(all.end(), entries.begin(), entries.end());
    return all;
}

// Exactly "true" counts; "TRUE", "1" and an empty value are false.
bool asBoolean(const Entry& entry) {
    return entry.value == "true";
}

int asInteger(const Entry& entry) {
    return GameUtils::leadingInteger(entry.value);
}

// Text without a number gives 0, while 1e999 gives infinity and "nan" is taken as such, so the
// value need not be finite.
double asNumber(const Entry& entry) {
    return std::strtod(entry.value.c_str(), nullptr);
}

HostValue asRemote(const Entry& entry) {
    // A key that kConfigKeys does not list goes through as text.
    const ConfigKey* key = std::ranges::find(kConfigKeys, entry.key, &ConfigKey::name);
    switch (key == std::end(kConfigKeys) ? ConfigType::Text : key->type) {
        case ConfigType::Boolean: return asBoolean(entry);
        case ConfigType::Integer: return asInteger(entry);
        case ConfigType::Number: return asNumber(entry);
        default: return entry.value;
    }
}

// Empty for a key that might lead out of the profile.
std::string fileNameOf(const Entry& entry) {
    // "mblocal" passes; "../x" and "a.b" give the empty name. The unsigned char matters because
    // isalpha is undefined for negative values.
    return std::ranges::all_of(entry.key, [](unsigned char c) { return std::isalpha(c); }) ? entry.key : "";
}

}  // namespace

// The merged list is built before the RunningGame base exists. That order is needed, since the
// first call of sample() plays a game of its own.
HostileGame::HostileGame(std::string_view entries) : HostileGame(overSample(parseEntries(entries))) {}

HostileGame::HostileGame(const std::vector<Entry>& entries) {
    host.stopRecording();
    host.playVideosAtOnce();
    for (const Entry& entry : entries) {
        plant(entry);
    }
}

HostileGame::~HostileGame() {
    takeMissingAssets();  // The data may name any picture.
}

void HostileGame::plant(const Entry& entry) {
    switch (entry.place) {
        case Place::Remote: return host.setRemote(entry.key, asRemote(entry));
        case Place::Encoded: return GameUtils::encodeUserDefault(entry.key, entry.value);
        case Place::File: return GameUtils::writeStringToFileEncode(fileNameOf(entry), entry.value);
        case Place::RawFile:
            engine::writeFile(engine::files().writablePath() + "/" + fileNameOf(entry), entry.value);
            return;
        case Place::Text: return engine::settings().setString(entry.key, entry.value);
        case Place::Integer: return engine::settings().setInt(entry.key, asInteger(entry));
        case Place::Number: return engine::settings().setDouble(entry.key, asNumber(entry));
        case Place::Boolean: return engine::settings().setBool(entry.key, asBoolean(entry));
        // One number seeds both the tour's dice and the engine's generator.
        case Place::Seed: dice = test::Dice(asInteger(entry)); return engine::seedRandom(asInteger(entry));
    }
}

}  // namespace quav::hostile
