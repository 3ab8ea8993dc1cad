#pragma once
// The objects every part of the program shares (the chord store, the chord types, the sequence,
// the player, the pick store, the strum settings, the tutorial box, ...), each created on first
// use and some released and made afresh later. main owns one context; a test builds its own.
//
//   ctx.Get<ChordObject>()       the object, created on first use
//   ctx.Has<ChordObject>()       whether it exists now
//   ctx.Release<ChordObject>()   drops it; the next Get makes a fresh one
//   ctx.SetFactory<ChordObject>([&ctx] { return std::make_unique<ChordObject>(...); })
//                                how it is made when it needs constructor arguments
//                                (default: std::make_unique<T>())
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "frame/TaskDispatcher.h"

namespace tonevane {

class MainWindowPort;

class AppContext {
  public:
    AppContext() = default;
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;
    ~AppContext() { ReleaseAll(); }

    TaskDispatcher& Dispatcher() { return m_dispatcher; }

    template <class T>
    T& Get() {
        auto key = std::type_index(typeid(T));
        auto it = m_objects.find(key);
        if (it != m_objects.end() && it->second) return *static_cast<T*>(it->second.get());
        std::shared_ptr<void> made;
        auto f = m_factories.find(key);
        if (f != m_factories.end()) {
            made = f->second();
        } else if constexpr (std::is_default_constructible_v<T>) {
            made = std::make_shared<T>();
        } else {
            throw std::logic_error("AppContext: no factory for a shared object");
        }
        T* raw = static_cast<T*>(made.get());
        m_objects[key] = std::move(made);
        m_order.push_back(key);
        return *raw;
    }

    template <class T>
    bool Has() const {
        auto it = m_objects.find(std::type_index(typeid(T)));
        return it != m_objects.end() && it->second;
    }

    // The object if it exists, else nullptr; never creates.
    template <class T>
    T* Find() const {
        auto it = m_objects.find(std::type_index(typeid(T)));
        return it != m_objects.end() ? static_cast<T*>(it->second.get()) : nullptr;
    }

    template <class T>
    void Release() {
        auto it = m_objects.find(std::type_index(typeid(T)));
        if (it == m_objects.end()) return;
        auto keep = std::move(it->second);  // destroyed after the map is consistent again
        m_objects.erase(it);
    }

    template <class T>
    void SetFactory(std::function<std::unique_ptr<T>()> factory) {
        m_factories[std::type_index(typeid(T))] = [factory]() -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory());
        };
    }

    // The main window (see MainWindowPort); null in tests that build no window.
    MainWindowPort* Gui() const { return m_gui; }
    void SetGui(MainWindowPort* gui) { m_gui = gui; }

    // Drops every shared object, newest first.
    void ReleaseAll() {
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
            auto found = m_objects.find(*it);
            if (found != m_objects.end()) {
                auto keep = std::move(found->second);
                m_objects.erase(found);
            }
        }
        m_order.clear();
        m_objects.clear();
    }

  private:
    TaskDispatcher m_dispatcher;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_objects;
    std::vector<std::type_index> m_order;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> m_factories;
    MainWindowPort* m_gui = nullptr;
};

}  // namespace tonevane
