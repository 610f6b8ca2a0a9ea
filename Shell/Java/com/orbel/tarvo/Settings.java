package com.orbel.tarvo;

import java.io.File;

/** What the host hands over as system properties when it starts the VM. */
final class Settings
{
    private Settings()
    {
    }

    static String library()
    {
        return read("library");
    }

    static File resourceFolder()
    {
        return new File(read("resources"));
    }

    static File dataFolder()
    {
        return new File(read("data"));
    }

    /** A POSIX locale name, such as "zh_TW.UTF-8". */
    static String locale()
    {
        return read("locale");
    }

    static String helpDesk()
    {
        return read("helpDesk");
    }

    static String version()
    {
        return read("version");
    }

    /**
     * How the sandbox store answers a second time for one purchase, as a real store may: "now" straight after its
     * first answer, "event" on the next event, "verify" on a second check of the receipt, "restart" at the next start
     * when a kill cut its completion short; anything else never. Only the tests and the play tools set it.
     */
    static String storeRepeat()
    {
        return read("storeRepeat");
    }

    private static String read(String name)
    {
        return System.getProperty("tarvo." + name, "");
    }
}
