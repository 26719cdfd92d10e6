#pragma once

#include <string>
#include <vector>

#include "common/Language.h"
#include "engine/base/Ref.h"

namespace engine {
class Widget;
}

namespace quav {

class LobbyScene;

/// One place on the lobby's map: sells it while it is locked, and asks for its ticket once it is not.
class LobbyPlace : public engine::Ref {
public:
    enum class State { Unavailable = -1, Locked = 0, Unlocked = 1 };

    static void setListPlace(const std::vector<engine::Handle<LobbyPlace>>& places);
    /// Null if the map has no such place.
    static LobbyPlace* getLobbyPlaceByID(int id);

    /// The scene owns both the layout and this object.
    LobbyPlace(LobbyScene* scene, engine::Widget* layout);
    ~LobbyPlace() override;

    void initValue(int id, State state, const std::string& name, long price);
    const std::string& getName() const { return _name; }
    long getPrice() const { return _price; }

    void setState(State state);
    void unlock() { setState(State::Unlocked); }
    void showBuyNotify(bool show);
    void changeLanguage(Language language);

    bool checkTouchCity(const engine::Widget* layout) const { return layout == _layout; }
    void touchBegin();
    void playActionTouchEnd();
    /// Springs back, then selects.
    void touchEnd();
    void select();
    void playActionVibration();
    /// Celebrates the purchase, and makes this the place of the next ticket.
    void reopenTicket();

private:
    void settleCity();

    /// Not owned: a place takes itself out when it goes.
    static inline std::vector<LobbyPlace*> _listPlace;

    LobbyScene* _scene;
    engine::Widget* _layout;
    engine::Widget* _cityPanel;
    engine::Widget* _unlockPanel;
    engine::Widget* _lockPanel;
    int _id = 0;
    State _state = State::Locked;
    std::string _name;
    long _price = 0;
};

}  // namespace quav
