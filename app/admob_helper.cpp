#include "app/admob_helper.h"

#include "engine/core/host.h"
#include "engine/core/services.h"

namespace app {

AdmobHelper* AdmobHelper::getInstance() {
    // Made at the first call and kept for the rest of the process.
    static AdmobHelper helper;
    return &helper;
}

void AdmobHelper::openURL(const char* text) {
    engine::Host& host = engine::host();
    engine::HostMethod method;
    if (!host.getStaticMethod(method, kHostActivityClass, "openURL", "(Ljava/lang/String;)V")) return;
    void* string = host.newString(method, text);
    // A string the host could not make is not sent: calling with it would
    // hand the receiver a null (and, over JNI, run with an error pending).
    if (string != nullptr) {
        host.callStaticVoid(method, string);
        host.deleteLocalRef(method, string);
    }
    host.deleteLocalRef(method, method.classRef);
}

}  // namespace app
