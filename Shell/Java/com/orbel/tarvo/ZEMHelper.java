package com.orbel.tarvo;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** The device services that the game asks for. */
public final class ZEMHelper
{
    private static final String SAVE_FILE = "data.dat";

    private ZEMHelper()
    {
    }

    static native String getTalkingDataAppKey();

    static native String getFackbookAppID();

    static void showActivityCircle()
    {
        Desktop.showActivityCircle(true);
    }

    static void hideActivityCircle()
    {
        Desktop.showActivityCircle(false);
    }

    static void showTapSignal(int x, int y, float scale)
    {
        Desktop.showRipple(x, y, scale);
    }

    static void endGame()
    {
        Desktop.endGame();
    }

    static String getCacheDir()
    {
        File folder = new File(Settings.dataFolder(), "Cache");
        folder.mkdirs();
        return folder.getPath();
    }

    static String getVersion()
    {
        return Settings.version();
    }

    /** Where setUpDataPath puts the folder, with a closing slash, whether or not it has been made. */
    static String dataPath(String name)
    {
        return new File(Settings.dataFolder(), name).getPath() + "/";
    }

    /** A writable copy of a shipped folder of databases, with a closing slash; empty when it cannot be made. */
    static String setUpDataPath(String name)
    {
        File folder = new File(Settings.dataFolder(), name);
        try
        {
            installFolder(new File(Settings.resourceFolder(), name), folder);
            return dataPath(name);
        }
        catch (IOException error)
        {
            System.err.println("The game's data could not be installed in " + folder + ": " + error);
            return "";
        }
    }

    private static void installFolder(File shipped, File installed) throws IOException
    {
        File[] files = shipped.listFiles();
        if (files == null)
            throw new IOException(shipped + " is missing");
        Files.createDirectories(installed.toPath());
        for (File file : files)
        {
            if (file.isFile() && !file.getName().equals(SAVE_FILE))
                installFile(file.toPath(), installed.toPath().resolve(file.getName()));
        }
    }

    private static void installFile(Path shipped, Path installed) throws IOException
    {
        if (Files.exists(installed) && Files.mismatch(shipped, installed) < 0)
            return;
        Path unfinished = Path.of(installed + ".new");
        Files.copy(shipped, unfinished, StandardCopyOption.REPLACE_EXISTING);
        unfinished.toFile().setWritable(true);
        // A journal left by a crash belongs to the old database; rolled into the new one it would wreck it.
        Files.deleteIfExists(Path.of(installed + "-journal"));
        Files.move(unfinished, installed, StandardCopyOption.ATOMIC_MOVE);
    }
}
