#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace quav {

/// Composes the card faces from the layers that the card-definition file lists.
class VorlCardStore : public Singleton<VorlCardStore> {
public:
    static constexpr const char* kFrontPicture = "plist/ImageCard/front.png";
    static constexpr const char* kTakenFrontPicture = "plist/ImageCard/front_special.png";

    /// Without a usable file every face is blank.
    void loadCardDefine(const std::string& fileName);

    /// A new face in the skin of the user's hand.
    engine::Sprite* getCardFront(int index) { return compose(_faces[index].handLayers); }
    /// A new face in the skin of the small cards on the table.
    engine::Sprite* getCardFront1(int index) { return compose(_faces[index].tableLayers); }

    /// Null, and reported as a missing asset, if no sheet has it.
    engine::SpriteFrame* getFrame(const std::string& name);
    /// There is only one back.
    static std::string getCardBackSpriteNameFromID(int) { return "plist/ImageCard/back1.png"; }

private:
    struct Face {
        std::vector<std::string> handLayers;
        std::vector<std::string> tableLayers;
    };

    engine::Sprite* compose(const std::vector<std::string>& layers);

    std::map<int, Face> _faces;
    std::map<std::string, engine::Handle<engine::SpriteFrame>> _frames;
};

}  // namespace quav
