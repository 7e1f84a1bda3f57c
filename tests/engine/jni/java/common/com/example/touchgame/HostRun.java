package com.example.touchgame;

import com.example.engine.EngineLib;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * A host app in a real VM: loads the game's library, drives it as an Android
 * activity and its renderer would (surface, frames, background and
 * foreground, touches in view pixels), opens the level select, level 5 and
 * level 7, and checks what the activity's openURL received and what the game
 * logged. The activity on the classpath decides the kind of host:
 *
 *   --receiver records   openURL records every text
 *   --receiver throws    openURL records the text, then throws
 *   --receiver none      GameActivity has no openURL
 *   --receiver no-class  there is no GameActivity at all
 *
 * Each run writes its state trail (a dump after every step, without the log)
 * to --trail; with --same-as, the trail must equal that of an earlier run.
 */
public final class HostRun {
    // A 4:3 tablet at twice the design resolution: one scene unit is two pixels.
    static final int WIDTH = 2048;
    static final int HEIGHT = 1536;
    static final float PIXELS_PER_UNIT = HEIGHT / 768f;

    static final String CHARTBOOST = "LoadingChartboost";
    static final float[] PLAY_BUTTON = {512, 175};
    static final float[] NEXT_ARROW = {924, 90};
    static final float[] MIDDLE_CARD = {512, 400};
    static final float[] SETTINGS_BUTTON = {62, 584};
    static final float[] DRAWER_HOME = {62, 484};

    enum Receiver {
        RECORDS, THROWS, NONE, NO_CLASS;

        boolean receives() {
            return this == RECORDS || this == THROWS;
        }
    }

    private final Receiver receiver;
    private final String adUnit;
    private final List<String> expectedReceived = new ArrayList<>();
    private final List<String> trail = new ArrayList<>();
    private final List<String> log = new ArrayList<>();
    private int checks;

    private HostRun(Receiver receiver, String adUnit) {
        this.receiver = receiver;
        this.adUnit = adUnit;
    }

    public static void main(String[] args) throws IOException {
        Map<String, String> options = Options.parse(args);
        Receiver receiver = Receiver.valueOf(options.get("receiver").toUpperCase().replace('-', '_'));
        Path store = Path.of(options.get("store"));
        Files.createDirectories(store.toAbsolutePath().getParent());
        // The engine's store file: its header line, then "KEY VALUE" lines.
        Files.writeString(store, "# touch-game store 1\nLEVEL_UNLOCK_5_KEY 1\nLEVEL_UNLOCK_7_KEY 1\n",
                StandardCharsets.UTF_8);

        System.loadLibrary("touchgame");
        HostRun run = new HostRun(receiver, options.get("ad-unit"));
        EngineLib.configure(options.get("resources"), store.toString());
        run.play();
        run.checkLog();

        Files.write(Path.of(options.get("trail")), run.trail, StandardCharsets.UTF_8);
        if (options.containsKey("same-as")) {
            run.checkSameTrail(Files.readAllLines(Path.of(options.get("same-as")), StandardCharsets.UTF_8));
        }
        System.out.println("host run with receiver " + options.get("receiver") + ": " + run.checks + " checks passed");
    }

    private void play() {
        EngineLib.surfaceCreated(WIDTH, HEIGHT);
        Map<String, Object> state = step("launch");
        check(state.get("scene").equals("HelloWorld"), "launch shows the title, got " + state.get("scene"));
        check(log.stream().filter(line -> line.equals("main: game_app_init")).count() == 1,
                "the start hook ran once, at load: " + log);

        frames(seconds(2.5));
        step("title");
        tap(PLAY_BUTTON, this::expectChartboost);
        frames(seconds(0.5 + 2.5));
        state = step("level select");
        check(state.get("scene").equals("Level_Screen"), "the play button opens the level select");

        backgroundAndForeground();

        for (int card = 2; card <= 5; card++) {
            tap(NEXT_ARROW, null);
            frames(seconds(1.1));
        }
        state = step("card 5");
        check(number(state, "Card_Index") == 4, "four pages bring card 5 to the middle");
        tap(MIDDLE_CARD, () -> expectReceived(adUnit));
        frames(seconds(0.5 + 1));
        state = step("level 5");
        check(state.get("scene").equals("Level_Screen_5"), "card 5 opens level 5, got " + state.get("scene"));

        click(SETTINGS_BUTTON, null);
        frames(seconds(0.6));
        click(DRAWER_HOME, this::expectChartboost);
        frames(seconds(0.5 + 2.5));
        state = step("level select again");
        check(state.get("scene").equals("Level_Screen"), "home leads back to the level select");
        check(number(state, "Card_Index") == 0, "the level select starts at card 1 again");

        for (int card = 2; card <= 7; card++) {
            tap(NEXT_ARROW, null);
            frames(seconds(1.1));
        }
        tap(MIDDLE_CARD, this::expectChartboost);
        frames(seconds(0.5 + 1));
        state = step("level 7");
        check(state.get("scene").equals("Level_Screen_7"), "card 7 opens level 7, got " + state.get("scene"));
        check(HostLog.received.equals(expectedReceived), "openURL received " + HostLog.received);
    }

    // Away and back: no frame runs in between, a surface made anew on the way
    // back is a resize and no new launch, and the game goes on where it was.
    private void backgroundAndForeground() {
        double before = time(step("before background"));
        EngineLib.pause();
        frames(60);
        EngineLib.surfaceCreated(WIDTH, HEIGHT);
        Map<String, Object> away = step("in background");
        check(time(away) == before, "no frame runs in the background: " + before + " then " + time(away));
        EngineLib.resume();
        frames(1);
        Map<String, Object> back = step("foreground");
        check(back.get("scene").equals("Level_Screen"), "the level select is still shown");
        check(time(back) > before, "frames run again in the foreground");
        check(log.stream().filter(line -> line.equals("main: game_app_init")).count() == 1, "no second start");
    }

    private void expectChartboost() {
        expectReceived(CHARTBOOST);
    }

    // The text is sent while the next scene is built, in the frame of the touch.
    private void expectReceived(String text) {
        if (receiver.receives()) expectedReceived.add(text);
        check(HostLog.received.equals(expectedReceived),
                "after the tap openURL has received " + expectedReceived + ", got " + HostLog.received);
    }

    // What the game logged over the run: a host that cannot take the text or
    // throws leaves one error line per text, and nothing else differs.
    private void checkLog() {
        String expected = switch (receiver) {
            case RECORDS -> null;
            case THROWS -> "jni: host method threw: java.lang.IllegalStateException: host refused ";
            case NONE -> "jni: static method com/example/touchgame/GameActivity.openURL(Ljava/lang/String;)V "
                    + "not found: java.lang.NoSuchMethodError: ";
            case NO_CLASS -> "jni: class com/example/touchgame/GameActivity not found: "
                    + "java.lang.NoClassDefFoundError: com/example/touchgame/GameActivity";
        };
        List<String> jniLines = log.stream().filter(line -> line.startsWith("jni: ")).toList();
        if (expected == null) {
            check(jniLines.isEmpty(), "no JNI error with a receiving host: " + jniLines);
            return;
        }
        check(jniLines.size() == 4, "one JNI error line per text sent: " + jniLines);
        check(jniLines.stream().allMatch(line -> line.startsWith(expected)), "JNI error lines: " + jniLines);
    }

    private void checkSameTrail(List<String> other) {
        check(other.size() == trail.size(), "the same steps as the other host: " + other.size() + " and " + trail.size());
        for (int i = 0; i < trail.size(); i++) {
            check(trail.get(i).equals(other.get(i)),
                    "the same game state as the other host at step " + i + ":\n  " + other.get(i) + "\n  " + trail.get(i));
        }
    }

    // A dump: its log lines are kept for checkLog; the rest goes to the trail.
    private Map<String, Object> step(String name) {
        @SuppressWarnings("unchecked")
        Map<String, Object> state = (Map<String, Object>) Json.parse(EngineLib.dumpState());
        for (Object line : (List<?>) state.remove("log")) log.add((String) line);
        trail.add(name + " " + Json.write(state));
        return state;
    }

    // A tap on a picture the screen hit-tests at the touch-down: `afterDown`
    // checks what the down's frame did.
    private static void tap(float[] scenePoint, Runnable afterDown) {
        touch(scenePoint, afterDown, null);
    }

    // A click on a menu item, which acts at the touch-up.
    private static void click(float[] scenePoint, Runnable afterUp) {
        touch(scenePoint, null, afterUp);
    }

    // Down, a frame, up, a frame, at the view pixel of a scene point.
    private static void touch(float[] scenePoint, Runnable afterDown, Runnable afterUp) {
        float x = scenePoint[0] * PIXELS_PER_UNIT;
        float y = HEIGHT - scenePoint[1] * PIXELS_PER_UNIT;
        EngineLib.touchDown(0, x, y);
        EngineLib.drawFrame();
        if (afterDown != null) afterDown.run();
        EngineLib.touchUp(0, x, y);
        EngineLib.drawFrame();
        if (afterUp != null) afterUp.run();
    }

    private static void frames(int count) {
        for (int i = 0; i < count; i++) EngineLib.drawFrame();
    }

    private static int seconds(double seconds) {
        return (int) Math.round(seconds * 60);
    }

    private static double time(Map<String, Object> state) {
        return ((Json.Num) state.get("time")).value();
    }

    private static double number(Map<String, Object> state, String field) {
        return ((Json.Num) state.get(field)).value();
    }

    private void check(boolean condition, String what) {
        checks++;
        if (!condition) throw new AssertionError(what);
    }
}
