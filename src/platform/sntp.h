#pragma once
// Time of day of the installation's time server: one SNTP query (RFC 4330)
// over UDP, with a time-out. The query goes through a seam that tests
// replace.
#include <QDateTime>
#include <QString>
#include <functional>

namespace korv {

struct RespostaSntp {
    bool ok = false;
    QDateTime utc;  // the server's transmit time, in UTC
    QString erro;   // why there is no answer
};

// Asks the server (a host name or address, optionally ":port"; leading
// backslashes of a Windows computer name are dropped) for its time. Never
// throws; waits at most `tempoLimiteMs` for the answer.
RespostaSntp consultarSntp(const QString &servidor, int tempoLimiteMs = 2000);

// The query the program uses; tests install their own (nullptr restores
// consultarSntp).
using ConsultaHora = std::function<RespostaSntp(const QString &servidor)>;
void setConsultaHora(ConsultaHora f);
RespostaSntp consultarHoraServidor(const QString &servidor);

// The time of an SNTP answer packet (48 bytes or more): its transmit
// timestamp; an invalid date when the packet is not a server's answer.
QDateTime lerRespostaSntp(const QByteArray &pacote);

}  // namespace korv
