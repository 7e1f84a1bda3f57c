package com.example.touchgame;

/** The host activity as the game expects it: openURL takes every text. */
public final class GameActivity {
    private GameActivity() {}

    public static void openURL(String url) {
        HostLog.received.add(url);
    }
}
