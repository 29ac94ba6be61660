/*
 * Turns a template's text into calls on components and runs them. ReadCall splits the text into
 * object, operation and argument and finds the component while the template is read, so a wrong
 * name fails there and not at the first Invoke. When an object is copied, CopySetting directs the
 * calls to the copied components.
 */
#include "engine/templates/event.h"

namespace varnock {
namespace {

Ref<Component> FindPerformer(GameObject& object, const std::string& operation) {
    for (const auto& component : object.Components()) {
        if (Settings::Of(*component).FindOperation(operation)) return component.get();
    }
    return {};
}

}  // namespace

void Event::Invoke() const {
    for (const Call& call : calls_) {
        // The target may have been destroyed since the event was read.
        if (!call.target) continue;
        // Guarded one by one, so that a failing call doesn't keep the later ones from running.
        Log::Guard([&] { (*Settings::Of(*call.target).FindOperation(call.operation))(call.argument)(); });
    }
    listeners_();
}

Event::Call Event::ReadCall(const Node& node, GameObject* scope) {
    Call call{.operation = node.AsString(), .argument = {.file = node.file, .line = node.line}};
    // Splits off the argument before looking for a dot, so a dot inside the parentheses isn't
    // taken for an object's name. In `OnButtonClick(true)` the bracket is at 13 of 19 characters,
    // which leaves 19 - 13 - 2 = 4 for `true`.
    if (const auto open = call.operation.find('('); open != std::string::npos && node.scalar.ends_with(')')) {
        call.argument.kind = Node::Kind::Scalar;
        call.argument.scalar = node.scalar.substr(open + 1, node.scalar.size() - open - 2);
        call.operation.resize(open);
    }

    // The last dot separates the operation, so the object's part may contain dots itself. A named
    // object is the only one asked, without a climb to its parents.
    if (const auto dot = call.operation.rfind('.'); dot != std::string::npos) {
        GameObject& object = ResolveObject(call.operation.substr(0, dot), node, scope);
        call.operation.erase(0, dot + 1);
        call.target = FindPerformer(object, call.operation);
    } else {
        for (Ref<GameObject> object = scope; object && !call.target; object = object->Parent()) {
            call.target = FindPerformer(*object, call.operation);
        }
    }
    if (!call.target) node.Fail("unknown operation '" + node.scalar + "'");

    // Binding without calling checks the argument.
    (*Settings::Of(*call.target).FindOperation(call.operation))(call.argument);
    return call;
}

void ReadSetting(Event& event, const Node& node, GameObject* scope) {
    event.calls_.clear();
    for (const Node& item : ListItems(node)) event.calls_.push_back(Event::ReadCall(item, scope));
}

void CopySetting(Event& event, Event& original, const CopyMap& copies) {
    // Listeners stay behind: they belong to the original's owners.
    event.calls_ = original.calls_;
    for (Event::Call& call : event.calls_) CopySetting(call.target, call.target, copies);
}

}  // namespace varnock
