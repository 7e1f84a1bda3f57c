package com.example.touchgame;

/** A host activity whose openURL fails after taking the text. */
public final class GameActivity {
    private GameActivity() {}

    public static void openURL(String url) {
        HostLog.received.add(url);
        throw new IllegalStateException("host refused " + url);
    }
}
