#pragma once

#include "Classes/Misc/Layout/LayoutBinder.h"
#include "Classes/Misc/Layout/NodeLoaderLibrary.h"
#include "Engine/Layout/LayoutOwner.h"
#include "Engine/Scene/Label.h"

/// The part of a layout screen that is the same for every class: binding, timelines, showing and closing.
class cLayoutOwner : public engine::LayoutOwner
{
public:
    /// Adds the screen to the running scene, which keeps it alive.
    void Show();
    /// Removes the screen with clean-up. It stays alive to the end of the frame.
    void Close();

    /// Plays a timeline of the screen's own file from its start.
    void PlayTimeline(const std::string& name);
    void ReplayAutoplayTimeline();
    /// Empty when none is playing.
    std::string GetPlayingTimeline() const;
    /// Told the name of each timeline that ends. It may replace itself or close the screen.
    void SetTimelineEndHandler(std::function<void(const std::string&)> handler);
    /// Closes the screen when the named timeline has ended, and then calls the function, if there is one.
    void CloseAfterTimeline(const std::string& name, std::function<void()> onClosed = nullptr);

    bool assignMember(const std::string& name, engine::Node& node) final;
    engine::ControlHandler resolveHandler(const std::string& name) final;
    void onLayoutLoaded() final;

protected:
    explicit cLayoutOwner(engine::Node& self) : _Self(self) {}

    /// Names the members and handlers that the screen takes from its file.
    virtual void Bind(cLayoutBinder&) {}
    /// Called when the subtree, the members and the timelines are ready.
    virtual void OnLoaded() {}

    /// Wraps a callback so that it does nothing once the screen is gone.
    std::function<void()> WhileAlive(std::function<void()> callback) const;

    static std::string GetLayoutPath(const std::string& className);
    static void ReportWrongRoot(const std::string& path, const std::string& className);

private:
    const cLayoutBinder& GetBinder();

    engine::Node& _Self;
    std::unique_ptr<cLayoutBinder> _Binder;
    std::shared_ptr<bool> _Lifetime = std::make_shared<bool>();
};

/// The base of every class that a layout file builds (Docs/Layouts.md). The class states its CLASS_NAME, overrides
/// Bind() and, when its file nests other classes, has a public RegisterNestedClasses() of its own.
template <class Screen, class Base = engine::Layer>
class cLayoutScreen : public Base, public cLayoutOwner
{
public:
    static std::shared_ptr<Screen> Create() { return Load(); }

    /// The file that is named for the class: "UI/CCB/DialogBox.ccbi" for cDialogBox.
    static std::string LayoutFile() { return GetLayoutPath(Screen::CLASS_NAME); }

    static void RegisterNodeLibrary(const NodeLibraryPtr& library)
    {
        library->add(Screen::CLASS_NAME, std::make_unique<cLayoutLoader<Screen>>());
        Screen::RegisterNestedClasses(library);
    }

    static void RegisterNestedClasses(const NodeLibraryPtr&) {}

protected:
    cLayoutScreen() : cLayoutOwner(static_cast<Base&>(*this)) {}

    /// Reads the file that is named for the class. Empty on failure.
    static std::shared_ptr<Screen> Load(eLayoutArea area = eLayoutArea::Window) { return Load(LayoutFile(), area); }

    static std::shared_ptr<Screen> Load(const std::string& path, eLayoutArea area = eLayoutArea::Window)
    {
        const NodeLibraryPtr library = CreateNodeLoaderLibrary();
        Screen::RegisterNodeLibrary(library);
        const std::shared_ptr<engine::Node> root = ReadLayoutFile(path, library, area);
        std::shared_ptr<Screen> screen = std::dynamic_pointer_cast<Screen>(root);
        if (root && !screen)
            ReportWrongRoot(path, Screen::CLASS_NAME);
        return screen;
    }

    /// Loads the screen and stores its back pointer: `return LoadFor(&cPauseUI::_Manager, manager);`
    template <class Owner>
    static std::shared_ptr<Screen> LoadFor(Owner* Screen::*field, Owner* owner, eLayoutArea area = eLayoutArea::Window)
    {
        std::shared_ptr<Screen> screen = Load(area);
        if (screen)
            screen.get()->*field = owner;
        return screen;
    }
};
