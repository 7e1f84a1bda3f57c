package com.example.touchgame;

/** A host activity without the game's receiver: no static openURL(String). */
public final class GameActivity {
    private GameActivity() {}

    public static void openURL(int request) {
        HostLog.received.add("openURL(int) " + request);
    }
}
