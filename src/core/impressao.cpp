/*
 * Lays out page headers, title lines and ruled lines on the current printer, and finds and selects
 * that printer. The layout routines share the print position kept in the printer object, so the
 * order of their calls decides where text lands. The wide and narrow variants call the same two
 * helpers with different columns. BUSCAR_IMPRESSORA reads a device name from the database, and
 * SELECIONAR_IMPRESSORA matches such a name against the installed printers.
 */
#include "core/impressao.h"

#include "core/banco.h"
#include "platform/impressora.h"

#include <QDateTime>

namespace korv {

namespace {

void cabecalho(const QString &titulo, const QString &versao, const QString &reimprimir, qint16 pagina,
               int colunaPagina) {
    Impressora &p = impressoraAtual();
    // The rule leaves its line open, so the first NovaLinha ends it and the second makes the empty
    // line.
    IMPRIMIR_LINHA(QStringLiteral("-"));
    p.NovaLinha();
    p.NovaLinha();
    p.Tab(0);
    p.Print(titulo);
    p.Tab(30);
    p.Print(QStringLiteral("Versão.:") + versao);
    if (reimprimir == QLatin1String("REIMPRIMIR")) {
        p.Tab(65);
        p.Print(QStringLiteral("REIMPRESSÃO"));
    }
    p.Tab(colunaPagina);
    p.Print(QStringLiteral("Pág .:"));
    p.PrintNumero(pagina);
}

void tituloDataHora(const QString &titulo, int colunaNome, int colunaData) {
    Impressora &p = impressoraAtual();
    p.CurrentY = 0;
    p.Tab(0);
    p.Print(titulo);
    p.Tab(colunaNome);
    p.Print(QStringLiteral("KORVANDE18"));
    p.Tab(colunaData);
    const QDateTime agora = QDateTime::currentDateTime();
    p.Print(agora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
            agora.toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace

void IMPRIMIR_LINHA(const QString &texto) {
    Impressora &p = impressoraAtual();
    p.CurrentX = 0;
    if (texto.isEmpty()) return;  // nothing to repeat
    const double largura = p.TextWidth(texto);
    while (p.CurrentX + largura <= p.ScaleWidth() + 1e-6) p.Print(texto);
}

qint16 IMPRIMIR_CABECALHO(const QString &titulo, const QString &versao, const QString &reimprimir, qint16 pagina) {
    cabecalho(titulo, versao, reimprimir, pagina, 195);
    impressoraAtual().NovaLinha();
    return 0;
}

qint16 IMPRIMIR_CABECALHO_B(const QString &titulo, const QString &versao, const QString &reimprimir,
                            qint16 pagina) {
    cabecalho(titulo, versao, reimprimir, pagina, 130);
    return 0;
}

void IMPRIMIR_TITULO_DATAHORA(const QString &titulo) { tituloDataHora(titulo, 135, 150); }

void IMPRIMIR_TITULO_DATAHORA_B(const QString &titulo) { tituloDataHora(titulo, 80, 98); }

QString BUSCAR_IMPRESSORA(const QString &tipo, qint16 cCUDRU) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "SELECT DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, DEVICE_DANFE FROM korvande_computador_printer "
        "WHERE SIT_REG = 'E' AND cCUDRU = ?");
    Recordset rs(&c, TEXTO_SQL, {cCUDRU});
    // This answer stays when no row matches the computer, when the kind is unknown or differs in
    // letter case, or when its device column is null.
    QString r = QStringLiteral("INDISPONIVEL");
    if (!rs.EOF_()) {
        static const char *const TIPOS[][2] = {{"ETIQUETA", "DEVICE_ETIQUETA"},
                                               {"RELATORIO", "DEVICE_RELATORIO"},
                                               {"CUPOM", "DEVICE_CUPOM"},
                                               {"DANFE", "DEVICE_DANFE"}};
        for (const auto &t : TIPOS) {
            if (tipo != QLatin1String(t[0])) continue;
            // A device left empty for the kind counts as no printer.
            if (!rs.nulo(QLatin1String(t[1]))) r = rs.texto(QLatin1String(t[1]));
            break;
        }
    }
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

// The upper-case copy serves only the comparison; the printer is chosen under its installed
// spelling, and the first match ends the search.
void SELECIONAR_IMPRESSORA(QString dispositivo) {
    dispositivo = dispositivo.toUpper();
    for (const QString &nome : impressorasInstaladas()) {
        if (nome.toUpper() == dispositivo) {
            usarDispositivo(nome);
            return;
        }
    }
}

}  // namespace korv
