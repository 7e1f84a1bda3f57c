package com.example.touchgame;

import com.example.engine.EngineLib;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

/**
 * A host that calls the library out of order or with bad arguments: each
 * such call throws the Java exception the binding names and changes nothing,
 * and the game then launches and runs as usual.
 *
 *   HostMisuse RESOURCES_DIR WORK_DIR
 */
public final class HostMisuse {
    private static int checks;

    private HostMisuse() {}

    public static void main(String[] args) throws IOException {
        Path resources = Path.of(args[0]);
        Path work = Files.createDirectories(Path.of(args[1]));
        Path store = work.resolve("store.txt");
        Files.deleteIfExists(store);
        System.loadLibrary("touchgame");

        // Before the first surface only the lifecycle may come, and it is ignored.
        EngineLib.pause();
        EngineLib.resume();
        throwsState("drawFrame", EngineLib::drawFrame);
        throwsState("touchDown", () -> EngineLib.touchDown(0, 10, 10));
        throwsState("touchMove", () -> EngineLib.touchMove(0, 10, 10));
        throwsState("touchUp", () -> EngineLib.touchUp(0, 10, 10));
        throwsState("dumpState", EngineLib::dumpState);

        throwsArgument("a resources folder that does not exist",
                () -> EngineLib.configure(work.resolve("no-such-folder").toString(), store.toString()));
        throwsArgument("a store in a folder that does not exist",
                () -> EngineLib.configure(resources.toString(), work.resolve("no-such-folder/store.txt").toString()));
        throwsArgument("a surface of no width", () -> EngineLib.surfaceCreated(0, 768));
        throwsArgument("a surface of negative height", () -> EngineLib.surfaceCreated(1024, -1));

        EngineLib.configure(resources.toString(), store.toString());
        EngineLib.surfaceCreated(1024, 768);
        throwsState("configure after launch", () -> EngineLib.configure(resources.toString(), store.toString()));

        Map<String, Object> state = dump();
        check(state.get("scene").equals("HelloWorld"), "the game launched after the bad calls: " + state.get("scene"));
        for (int i = 0; i < 60; i++) EngineLib.drawFrame();
        state = dump();
        check(((Json.Num) state.get("time")).value() > 0.99, "frames run: " + state.get("time"));
        System.out.println("host misuse: " + checks + " checks passed");
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> dump() {
        return (Map<String, Object>) Json.parse(EngineLib.dumpState());
    }

    private static void throwsState(String what, Runnable call) {
        expectThrows(IllegalStateException.class, what, call);
    }

    private static void throwsArgument(String what, Runnable call) {
        expectThrows(IllegalArgumentException.class, what, call);
    }

    private static void expectThrows(Class<? extends RuntimeException> type, String what, Runnable call) {
        try {
            call.run();
        } catch (RuntimeException error) {
            check(type.isInstance(error), what + " throws " + type.getSimpleName() + ", got " + error);
            return;
        }
        check(false, what + " throws " + type.getSimpleName());
    }

    private static void check(boolean condition, String what) {
        checks++;
        if (!condition) throw new AssertionError(what);
    }
}
