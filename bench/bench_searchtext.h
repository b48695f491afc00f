// The text files the search benchmarks look through: ordinary Spanish words
// in lines of twelve, 1,000 files to a folder; one file in a hundred holds
// the sought word in its middle.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace bench {

constexpr char kSoughtWord[] = "ornitorrinco";

// `files` text files of about `bytes` each under `root`.
inline void makeText(const QString& root, int files, qint64 bytes)
{
    static const char* const kWords[] = {
        "el", "la", "de", "que", "y", "en", "un", "ser", "se", "no", "haber", "por", "con", "su", "para", "como",
        "estar", "tener", "todo", "pero", "más", "hacer", "poder", "decir", "este", "otro", "ese", "ver", "porque",
        "dar", "cuando", "muy", "sin", "vez", "mucho", "saber", "sobre", "mismo", "también", "hasta", "año", "dos",
        "querer", "entre", "así", "primero", "desde", "grande", "llegar", "pasar", "tiempo", "ella", "día", "uno",
        "bien", "poco", "deber", "entonces", "poner", "cosa", "tanto", "hombre", "parecer", "nuestro", "tan",
        "donde", "ahora", "parte", "después", "vida", "quedar", "siempre", "creer", "hablar", "llevar", "dejar"};
    constexpr int kCount = int(sizeof kWords / sizeof *kWords);
    QRandomGenerator rng(7);
    for (int i = 0; i < files; ++i) {
        const QString dir = root + QStringLiteral("/d%1").arg(i / 1000);
        if (i % 1000 == 0)
            QDir().mkpath(dir);
        QByteArray text;
        text.reserve(bytes + 128);
        while (text.size() < bytes) {
            for (int w = 0; w < 12; ++w) {
                text += kWords[rng.bounded(kCount)];
                text += w == 11 ? '\n' : ' ';
            }
            if (i % 100 == 37 && text.size() >= bytes / 2 && !text.contains(kSoughtWord))
                text += QByteArray(kSoughtWord) + ' ';
        }
        QFile f(dir + QStringLiteral("/f%1.txt").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
}

}  // namespace bench
