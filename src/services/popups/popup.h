#pragma once

#include "engine/templates/template.h"

namespace varnock::Mavo {

/// A panel over whatever screen is up, which pops in whenever it is shown.
class Popup : public Component {
public:
    Ref<GameObject> panelTrans;

    void Declare(Settings& settings) override;
    void Close() { Object().SetActive(false); }

protected:
    void OnEnable() override;

    /// The popup in `slot`. When there is none, it is first made from the template, and ends with the scene.
    template <class T>
    static T& FindOrMake(Ref<T>& slot, const Template& source) {
        if (!slot) {
            GameObject& object = source.Instantiate();
            object.SetActive(true);
            slot = object.GetComponent<T>();
        }
        return *slot;
    }
};

}  // namespace varnock::Mavo
