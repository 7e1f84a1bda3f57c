#pragma once
// The one-way command channel to the host app: a text handed to the host
// activity's static openURL(String). Nothing comes back; a host without the
// receiver makes every call a silent no-operation.

namespace app {

// The host activity class, as the native interface names it.
inline constexpr const char* kHostActivityClass = "com/example/touchgame/GameActivity";

class AdmobHelper {
public:
    // The one instance, made at the first call.
    static AdmobHelper* getInstance();

    void openURL(const char* text);

private:
    AdmobHelper() = default;
};

}  // namespace app
