/*
 * Keeps a list of listeners for each message type and calls them directly from SendMessage.
 */
#include "foundation/bus/MessageManager.h"

#include <algorithm>

namespace zestora {

IMessageHandle::~IMessageHandle() {
    // A listener may outlive the bus, in which case there is no list left to leave.
    if (auto* bus = MessageManager::TryInstance()) bus->RemoveSubcriber(this);
}

void MessageManager::AddSubcriber(ZestoraMessageType type, IMessageHandle* handle) {
    if (!IsSubscribed(type, handle)) subcribers[type].push_back(handle);
}

void MessageManager::RemoveSubcriber(ZestoraMessageType type, IMessageHandle* handle) {
    std::erase(subcribers[type], handle);
}

void MessageManager::RemoveSubcriber(IMessageHandle* handle) {
    for (auto& [type, handles] : subcribers) std::erase(handles, handle);
}

void MessageManager::SendMessage(const Message& message) {
    // A copy, because a handler may subscribe or remove listeners and so invalidate iterators into
    // the live list.
    const std::vector<IMessageHandle*> handles = subcribers[message.type];
    for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle) {
        // Checked against the live list, so a listener destroyed by an earlier handler is not
        // called through its stale pointer.
        if (IsSubscribed(message.type, *handle)) (*handle)->Handle(message);
    }
}

bool MessageManager::IsSubscribed(ZestoraMessageType type, const IMessageHandle* handle) {
    const std::vector<IMessageHandle*>& handles = subcribers[type];
    return std::ranges::find(handles, handle) != handles.end();
}

}  // namespace zestora
