package com.example.touchgame;

import java.util.ArrayList;
import java.util.List;

/** What the host activity's openURL received, in order. */
public final class HostLog {
    private HostLog() {}

    public static final List<String> received = new ArrayList<>();
}
