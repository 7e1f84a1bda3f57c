package com.example.touchgame;

import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** "--name value" pairs; the required ones must all be there. */
final class Options {
    private static final List<String> REQUIRED = List.of("receiver", "resources", "store", "ad-unit", "trail");

    private Options() {}

    static Map<String, String> parse(String[] args) {
        Map<String, String> options = new HashMap<>();
        for (int i = 0; i < args.length; i += 2) {
            if (!args[i].startsWith("--") || i + 1 == args.length) {
                throw new IllegalArgumentException("expected --name value, got " + String.join(" ", args));
            }
            options.put(args[i].substring(2), args[i + 1]);
        }
        for (String name : REQUIRED) {
            if (!options.containsKey(name)) throw new IllegalArgumentException("--" + name + " is missing");
        }
        return options;
    }
}
