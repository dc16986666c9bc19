#pragma once
// Fixture of the postal-code screens: a neighbourhood in two cities, codes
// with their address chain, a test receiver and helpers to drive the
// screens' boxes as a user does.
#include "address/cep_servicos.h"
#include "address/receptor_cep.h"
#include "app/areas.h"
#include "support/banco_teste.h"
#include "ui/tela.h"

#include <QComboBox>
#include <QCoreApplication>

namespace korv::teste {

// A register that receives addresses, as the registers do.
struct ReceptorTeste : ReceptorCep {
    QString LBLIDcep, LBLIDcep_EE, LBLIDcep_EF, MSKCEP, LBLBUSCACEP = QStringLiteral("CEP"), LBLCEP;
    QStringList chamadas;
    QString idCep(EnderecoCep e) const override {
        return e == EnderecoCep::Principal ? LBLIDcep : e == EnderecoCep::Entrega ? LBLIDcep_EE : LBLIDcep_EF;
    }
    void definirIdCep(EnderecoCep e, const QString &id) override {
        (e == EnderecoCep::Principal ? LBLIDcep : e == EnderecoCep::Entrega ? LBLIDcep_EE : LBLIDcep_EF) = id;
    }
    void definirTextoCep(const QString &cep) override { MSKCEP = cep; }
    void MOSTRAR_CEP() override { chamadas << QStringLiteral("MOSTRAR_CEP"); }
    void MOSTRAR_CEP_EE() override { chamadas << QStringLiteral("MOSTRAR_CEP_EE"); }
    void MOSTRAR_CEP_EF() override { chamadas << QStringLiteral("MOSTRAR_CEP_EF"); }
    QString buscaCep() const override { return LBLBUSCACEP; }
    QString cepDigitado() const override { return LBLCEP; }
};

// Picks an item of a drop-down box as the user does (its click).
inline bool escolherItem(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    if (i < 0) return false;
    c->setCurrentIndex(i);
    emit c->activated(i);
    return true;
}

// Destroys a screen's global instance (its unload is deferred).
template <class T>
void fecharTela() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Global<T>::se_existe();
}

class CepTeste : public BancoTeste {
protected:
    void SetUp() override {
        ligarEnderecos();
        BancoTeste::SetUp();
        if (IsSkipped()) return;
        CHAMADOR_CEP.clear();
        centro = bairro(QStringLiteral("CENTRO"), 3550308, 3);       // São Paulo (SP)
        jardins = bairro(QStringLiteral("JARDINS"), 3550308, 3);
        copacabana = bairro(QStringLiteral("COPACABANA"), 3304557, 3);  // Rio de Janeiro (RJ)
        campinas = bairro(QStringLiteral("CAMBUI"), 3509502, 3);        // Campinas (SP)
    }
    void TearDown() override {
        cep::definirImportadorCep(nullptr);
        BancoTeste::TearDown();
    }

    qint64 bairro(const QString &nome, qint64 cMun, int regiao) {
        sql(QStringLiteral("INSERT INTO ZTR_BAIRRO (BAIRRO, cMun, cREGIAO, RHS, SIT_REG) VALUES (?, ?, ?, 'U', 'E')"),
            {nome, cMun, regiao});
        return db().ultimoIdDe(QStringLiteral("ZTR_BAIRRO"));
    }
    qint64 codigo(const QString &cep, const QString &endereco, qint64 cBairro, int tipo = 1, int clg = 1,
                  const QString &sit = QStringLiteral("E")) {
        sql(QStringLiteral("INSERT INTO ZTR_CEP (CEP, ENDERECO, IDtCEP, CLG, cBAIRRO, SIT_REG) VALUES (?, ?, ?, ?, ?, ?)"),
            {cep, endereco, tipo, clg, cBairro, sit});
        return db().ultimoIdDe(QStringLiteral("ZTR_CEP"));
    }

    qint64 centro = 0, jardins = 0, copacabana = 0, campinas = 0;
};

}  // namespace korv::teste
