package com.example.engine;

/**
 * The engine's native side, as the host app drives it. The host loads the
 * game's library first (System.loadLibrary), which runs the game's start hook,
 * and then calls these from one thread, its rendering thread.
 *
 * A call out of order (a frame, a touch or a dump before the first surface,
 * configure after it) throws IllegalStateException; a surface size below one
 * pixel throws IllegalArgumentException.
 */
public final class EngineLib {
    private EngineLib() {}

    /**
     * Where the content files are and which file keeps the store. Optional and
     * only before the first surface; a null or empty argument keeps the default
     * (the folder "resources", the store file in the user's data folder).
     */
    public static native void configure(String resourcesDir, String storePath);

    /** The first call makes the view of this size and launches the game; later calls resize it. */
    public static native void surfaceCreated(int width, int height);

    /** One frame of the engine's frame loop (1/60 s of game time); none while paused. */
    public static native void drawFrame();

    /** The app leaves the foreground. */
    public static native void pause();

    /** The app returns to the foreground. */
    public static native void resume();

    /** Touches at view pixels, origin at the top left; delivered at the next frame. */
    public static native void touchDown(int id, float x, float y);

    public static native void touchMove(int id, float x, float y);

    public static native void touchUp(int id, float x, float y);

    /** The game's state as one JSON object, with what happened since the last dump. */
    public static native String dumpState();
}
